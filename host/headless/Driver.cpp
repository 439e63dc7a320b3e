/*
 * Runs the whole game without a window and steers it step by step. start builds it in order: heap,
 * simulated clock, folders, GL surface, sound, services, then the launch and a first frame. After
 * that, simulated time passes when frames are run, a sixtieth of a second each, or when the game
 * returns from the background. What the game asks of the platform gathers in m_sentActions until a
 * caller takes it.
 */
#include "host/headless/Driver.h"

#include <chrono>

#include "engine/audio/AudioEngine.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/nodes/KVBase.h"
#include "game/data/GameUtil.h"
#include "game/shell/pages/Loading.h"
#include "game/shell/pages/PBase.h"
#include "game/shell/pages/PLoader.h"
#include "host/services/Memory.h"
#include "host/services/Screen.h"

using namespace engine;

namespace host {
namespace {

const hollimo::PBase* findPage(const Scene& scene) {
    for (const Node* child : scene.getChildren()) {
        // Only direct children are searched, and the first page found wins.
        if (const auto* page = dynamic_cast<const hollimo::PBase*>(child)) return page;
    }
    return nullptr;
}

}  // namespace

Driver::~Driver() {
    // The services are set just before the launch, so a start that failed earlier has nothing to
    // shut down. The members outlive this body, so the shutdown still finds the services, the GL
    // context and the folders.
    if (m_services) Director::instance().shutDown();
}

bool Driver::start(const Options& options) {
    // The engine's GL objects, the game's singletons and the director's clean exit all last as long as the process.
    static bool s_hasStarted = false;
    // The flag is set before anything can fail, so a start that fails further down uses up the
    // process's one try as well.
    if (std::exchange(s_hasStarted, true))
        return fail("The game has already run in this process, and runs once a process.");
    shareOneHeap();
    // Comes before the application is created, so that its code already runs on simulated time and
    // seeded numbers.
    HeadlessView::simulateClock(options.seed);
    if (!m_folders.open(options.assetsFolder, options.dataFolder)) return fail(m_folders.getError());

    Application& application = createApplication();
    if (!m_view.open(options.size, application.getGlAttributes())) return fail("OpenGL ES 2.0 is not available.");
    View::instance().setAspectRange(kNarrowestShape, kWidestShape);
    AudioEngine::instance().open(Output::Loopback);

    DesktopServices::Setup setup;
    setup.picturesFolder = FileUtils::instance().getWritablePath() + "pictures/";
    setup.temporaryFolder = FileUtils::instance().getWritablePath() + "tmp/";
    // The callback keeps a pointer to this driver. That holds because the driver can't be copied
    // and owns the services that call it.
    setup.onAction = [this](hollimo::PlatformAction action, const std::string& text) {
        m_sentActions.push_back({static_cast<int>(action), text});
    };
    m_services.emplace(std::move(setup));

    if (!Director::instance().launch(application)) return fail("The game could not be launched.");
    skipFrames(1);
    return true;
}

bool Driver::fail(std::string sentence) {
    m_error = std::move(sentence);
    return false;
}

std::vector<double> Driver::runFrames(int count) {
    std::vector<double> milliseconds;
    for (int frame = 0; frame < count; ++frame) {
        // Waiting for the loaders is no part of a frame's time.
        BackgroundWork::waitUntilIdle();
        // The steady clock is real time, unlike the engine's clock, which moves by the same step
        // each frame. Painted frames end with glFinish, so the drawing is part of the measured
        // time.
        const auto began = std::chrono::steady_clock::now();
        HeadlessView::runFrame(true);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    return milliseconds;
}

void Driver::skipFrames(int count) {
    for (int frame = 0; frame < count; ++frame) HeadlessView::runFrame(false);
}

void Driver::enterForeground(int milliseconds) {
    // The clock moves first, so that the director wakes up with the gap already behind it: 1500
    // gives 1.5 seconds.
    Clock::advance(milliseconds / 1000.0);
    Director::instance().enterForeground();
}

bool Driver::gotoPage(int page, int performer) {
    using namespace hollimo;
    // Both numbers are checked before anything changes, so a refusal leaves the running scene as
    // it was.
    if (!PLoader::getLoader(GameNumber{page}) || !GameUtil::isUsefulHouseNumber(performer)) return false;

    // The splash would go on to bring the houses.
    Scene* scene = Director::instance().getRunningScene();
    if (scene && !findPage(*scene)) scene->cleanup();
    // The performer is set before the loading starts, so that the page is built for the new one.
    GameUtil::getInstance()->setGamePersonTag(performer);
    Loading::gotoScene(GameNumber{page});
    return true;
}

int Driver::getPage() const {
    const Scene* scene = Director::instance().getRunningScene();
    // During a fade the old scene is still the running one, so without these checks its page would
    // be reported.
    if (!scene || Director::instance().getIncomingScene() || hollimo::Loading::isLoading()) return 0;
    const hollimo::PBase* page = findPage(*scene);
    return page ? toInt(page->getGameNumber()) : 0;
}

bool Driver::showLayout(const std::string& file) {
    Node* layout = hollimo::KVLayerJson::create(file);
    // A layout that can't be read leaves the current scene in place, since nothing has been
    // replaced yet.
    if (!layout) return false;
    auto* scene = create<Scene>();
    scene->addChild(layout);
    Director& director = Director::instance();
    director.replaceScene(scene);
    while (director.getIncomingScene() && director.isAnimating() && !director.hasEnded()) skipFrames(1);
    // The loop may not have run at all, so this gives the new scene a frame in either case.
    skipFrames(1);
    return true;
}

bool Driver::isTouchable(const Node& node) {
    const auto* base = dynamic_cast<const hollimo::KVBase*>(&node);
    // A KVBase judges by its own state; for other nodes it counts whether the dispatcher has them
    // listening for touches.
    return base ? base->isTouchableNow() : EventDispatcher::instance().hearsTouches(&node);
}

bool Driver::saveScreenshot(const std::string& path) {
    // Skipped frames leave the screen unpainted, so the picture is drawn anew here, without moving
    // the simulated clock.
    Director::instance().drawFrame();
    return Renderer::instance().readScreen()->saveToFile(path, false);
}

}  // namespace host
