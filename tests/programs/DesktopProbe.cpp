// The desktop host around an application that says on stdout what happens to it: a blue view with a red button that
// covers (600, 100) to (700, 200). A click on the button ends the splash and asks for the parents' page; the back key
// asks the platform to end the program.

#include <cstdio>

#include "engine/input/EventDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "framework/platform/KVUtils.h"
#include "host/desktop/DesktopHost.h"

using namespace hollimo;

namespace {

void say(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

Node* makeButton() {
    auto* button = create<ColorLayer>(Color4B{255, 0, 0, 255}, Size(100, 100));
    button->setPosition({600, 100});
    auto* touches = create<TouchListener>();
    touches->onBegan = [button](const Touch& touch) { return button->getBoundingBox().contains(touch.location); };
    touches->onEnded = [](const Touch&) {
        KeyValueStore::instance().setInt("clicks", KeyValueStore::instance().getInt("clicks") + 1);
        KVUtils::callaction_void(PlatformAction::SplashFinished);
        KVUtils::showForParentDialog("", "");
        say("click");
    };
    EventDispatcher::instance().addListener(touches, button);
    return button;
}

class Probe : public Application {
public:
    bool didFinishLaunching() override {
        View::instance().setTitle("Probe");
        View::instance().setDesignSize({1363, 768});
        auto* scene = create<Scene>();
        scene->addChild(create<ColorLayer>(Color4B{0, 0, 255, 255}));
        scene->addChild(makeButton());
        scene->scheduleOnce("ready", 0, [] {
            say("ready after " + std::to_string(KeyValueStore::instance().getInt("clicks")) + " clicks");
        });

        auto* keys = create<KeyListener>();
        keys->onReleased = [](Key) { KVUtils::callaction_void(PlatformAction::Exit); };
        EventDispatcher::instance().addListener(keys, scene);
        Director::instance().replaceScene(scene);
        return true;
    }

    void didEnterBackground() override { say("background"); }
    void willEnterForeground() override { say("foreground"); }
};

}  // namespace

/// SDL unloads D-Bus and the GL driver when it quits, and what those had kept then looks leaked, by nobody.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    return host::DesktopHost::main(argc, argv, []() -> Application& {
        static Probe s_probe;
        return s_probe;
    });
}
