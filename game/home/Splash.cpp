/*
 * Keeps the opening scene up for at least three seconds and builds the following scene in the
 * meantime. The build starts half a second after the enter transition, and what is left of the
 * three seconds is then waited out before the switch.
 */
#include "game/home/Splash.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/home/page/P032.h"
#include "game/shell/pages/Loading.h"

namespace hollimo {
namespace {

constexpr float kBuildDelay = 0.5F;
constexpr std::int64_t kShortestMilliseconds = 3000;

}  // namespace

Scene* Splash::createScene() {
    auto* scene = create<Scene>();
    scene->addChild(create<Splash>());
    return scene;
}

bool Splash::init() {
    m_createTime = KVUtils::millisecond();
    return Layer::init();
}

void Splash::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    scheduleOnce("onCreateNextScene", kBuildDelay, [this] { onCreateNextScene(); });
}

void Splash::onCreateNextScene() {
    if (P032* page = P032::createSceneNode(nullptr)) {
        m_nextScene = create<Scene>();
        m_nextScene->addChild(page);
    }

    // Counted from init, so the build's own time shortens the wait: created at 10000 and built by
    // 11200 leaves 1800 ms, a wait of 1.8 s. Built at 13000 or later, the switch comes at once.
    const std::int64_t remaining = m_createTime + kShortestMilliseconds - KVUtils::millisecond();
    if (remaining <= 0) return onGotoNextScene();
    scheduleOnce("onGotoNextScene", static_cast<float>(remaining) / 1000, [this] { onGotoNextScene(); });
}

void Splash::onGotoNextScene() {
    if (m_nextScene) {
        Director::instance().replaceScene(std::exchange(m_nextScene, nullptr));
    } else {
        Loading::endForLackOfHouses();
    }

    KVUtils::callaction_void(PlatformAction::SplashFinished);
    if (KVUtils::getPlatformStoreName() != "GOOGLE_PLAY") {
        logDebug("%s: %s", __func__, "YV---> 111 Common::showChartBoostOnPlayButton()");
        Common::showChartBoostOnPlayButton(true);
    }
}

}  // namespace hollimo
