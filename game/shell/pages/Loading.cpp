/*
 * Carries out a change of page from the request to the fade. A request stops the sound, abandons
 * any earlier change and shows a loading scene; when its show has ended, doLoading frees old
 * resources and starts the preloads of the next page. Preload events are counted, with a watchdog
 * beside them, and either one leads to createAndShowNextScene. The built page is held in
 * m_nextPage until the least loading time has passed, and then gets a scene of its own. Static
 * state remembers the latest change and whether one is under way.
 */
#include "game/shell/pages/Loading.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "framework/dialogs/ZVToolbar.h"
#include "framework/layout/KVLayerJsonPreload.h"
#include "framework/media/KVSkeletonDataCache.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/data/sound/YVSoundNode.h"
#include "game/shell/kit/YVCreate.h"
#include "game/shell/kit/YVDelay.h"
#include "game/shell/pages/PBase.h"
#include "game/shell/pages/PLoader.h"

namespace hollimo {
namespace {

constexpr float kFadeSeconds = 0.8F;
constexpr int kWatchdogTag = 1287;
/// So many games earn an interstitial on the way home.
constexpr int kGamesPerInterstitial = 3;

// Null is passed through, so createNextScene returns null for a page that couldn't be built.
Scene* sceneOf(Node* node) {
    if (!node) return nullptr;
    auto* scene = create<Scene>();
    scene->addChild(node);
    return scene;
}

bool requirePage(GameNumber game) {
    if (PLoader::getLoader(game)) return true;
    logWarning("There is no page %d", toInt(game));
    return false;
}

// Both showInterstitial and countGame ask this, so they agree about which of them has the ad to
// show.
bool isInterstitialDue(GameNumber game) {
    return game == GameNumber::Houses && GameUtil::getInstance()->getInterstitialGameCount() >= kGamesPerInterstitial;
}

}  // namespace

// Setting out

void Loading::gotoScene(GameNumber game, void* data) {
    if (!requirePage(game)) return;
    KVUtils::stopBackgroundMusic();
    Common::sound.markAllFinished();
    KVUtils::stopAllEffect();
    s_loadingType = Type::OwnScene;
    gotoPhase(game, data, Phase::OwnScene);
}

void Loading::gotoSceneSoon(Node* holder, GameNumber game) {
    const auto go = [game] { gotoScene(game); };
    // If the delayed call can't be set up, the change is made at once and the request isn't lost.
    if (!YVDelay::callback(YVCreate::nullNode(holder), 0.5F, go)) go();
}

void Loading::gotoPhase(GameNumber game, void* data, Phase phase) {
    if (!requirePage(game)) return;
    s_isLoading = true;
    ZVToolbar::setBackKeyEnabled(false);
    // A change that is under way must not bring its page after this one has begun.
    if (s_latest) s_latest->abandon();
    // The pointer is weak: the scene made on the next line is what keeps the layer, and the
    // pointer becomes null once the layer is gone.
    s_latest = create<Loading>(game, data, phase);
    KVUtils::showScene(sceneOf(s_latest), kFadeSeconds);
}

bool Loading::init(GameNumber game, void* data, Phase phase) {
    // These are set before initLayout, which chooses its layout and its sign by m_game.
    m_game = game;
    m_data = data;
    m_phase = phase;

    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(true);
    setCustomizeTouchRect({{}, View::instance().getDesignSize()}, false);

    initLayout();
    m_sound = create<YVSoundNode>();
    m_sound->setVisible(false);
    addChild(m_sound);
    return true;
}

bool Loading::isNormalGame() const {
    return GameUtil::isUsefulGameNumber(toInt(m_game));
}

// Stops a change at whatever stage it has reached. The flag is for the steps still to come: the
// end of the fade and endShow both test it, so no loading begins later. Stopping the actions and
// timers ends the waits that would otherwise still show the page.
void Loading::abandon() {
    m_abandoned = true;
    m_sound->setOpen(false);
    stopWaitingForPreloads();
    stopAllActions();
    unscheduleAllCallbacks();
}

void Loading::onExit() {
    // The listeners sit in the shared dispatcher and capture this layer, so they must not stay
    // there after it has left the stage.
    stopWaitingForPreloads();
    KVLayer::onExit();
}

// Loading

void Loading::doLoading() {
    // The least loading time is counted from here, so the short delay below is part of it.
    m_startTime = KVUtils::millisecond();
    runActionDelay(0.1F, [this] {
        // Releasing comes first, while the next page's resources haven't been loaded; afterwards,
        // those not yet in use could be dropped as well.
        releaseResources();
        loadNextSceneResources();
        loadNextSceneSound();
    });
}

void Loading::releaseResources() {
    KVUtils::releaseLastScreenShot();
    purgeCaches();
    Common::sound.clearAllExcept({});
}

void Loading::purgeCaches() {
    // Each of these holds on to things of the next.
    KVSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
}

void Loading::loadNextSceneResources() {
    const auto asyncLoad = PLoader::getLoader(m_game)->getAsyncLoadSceneSelector();
    if (!asyncLoad) return createAndShowNextScene();

    // Listening begins before asyncLoad, so that preloads which start during that call are
    // counted.
    listenToPreloads();
    asyncLoad();
    // Without tasks there is no completion to wait for, so the page is built now.
    KVLayerJsonPreload::getInstance()->getTaskCount() == 0 ? createAndShowNextScene() : startWatchdog();
}

void Loading::loadNextSceneSound() {
    Common::loadCommonEffect();
}

void Loading::listenToPreloads() {
    EventDispatcher& dispatcher = EventDispatcher::instance();
    m_preloadCount = 0;
    m_preloadStartListener =
        dispatcher.addCustomListener(KVLayerJsonPreload::kStartEvent, [this](const CustomEvent&) { ++m_preloadCount; });
    m_preloadCompleteListener =
        dispatcher.addCustomListener(KVLayerJsonPreload::kCompleteEvent, [this](const CustomEvent&) {
            // Each completion renews the patience: the watchdog measures the time without
            // progress, not the whole loading time.
            m_watchdogTicks = 0;
            // After three starts the count goes 3, 2, 1, 0, and the third completion builds the
            // page.
            if (--m_preloadCount == 0) createAndShowNextScene();
        });
}

void Loading::startWatchdog() {
    constexpr int kPatientTicks = 9;
    const auto tick = [this] {
        // Ticks 1 to 9 return here; the tenth second in a row without a completion builds the page
        // with whatever has been loaded.
        if (++m_watchdogTicks <= kPatientTicks) return;
        logWarning("%s: %s", "KVUtils", "loading error, wait async callback timeout.");
        createAndShowNextScene();
    };
    m_watchdogTicks = 0;
    runAction(repeatForever(after(1, tick)), kWatchdogTag);
}

void Loading::stopWaitingForPreloads() {
    stopActionByTag(kWatchdogTag);
    // The exchange leaves the members null, so that a later call, such as the one from onExit,
    // doesn't remove the same listener again.
    EventDispatcher::instance().removeListener(std::exchange(m_preloadStartListener, nullptr));
    EventDispatcher::instance().removeListener(std::exchange(m_preloadCompleteListener, nullptr));
}

// Building

Node* Loading::createNextSceneNode(GameNumber game, void* data) {
    return requirePage(game) ? PLoader::getLoader(game)->getCreateSceneSelector()(data) : nullptr;
}

Scene* Loading::createNextScene(GameNumber game, void* data) {
    return sceneOf(createNextSceneNode(game, data));
}

void Loading::createAndShowNextScene() {
    // This comes before the building, so that neither a late completion nor the watchdog can build
    // the page a second time.
    stopWaitingForPreloads();
    m_nextPage = createNextSceneNode(m_game, m_data);
    if (!m_nextPage) return giveUpPage();

    showInterstitial();
    // The timer is set before the direct call, because that call removes it when the show is over.
    // The other way round, it would stay and show the page again.
    schedule(kWaitTimer, [this](float seconds) { updateWaitJsonAnimationPlayFinish(seconds); });
    updateWaitJsonAnimationPlayFinish(0);
}

void Loading::giveUpPage() {
    // A failure of the houses themselves ends here; otherwise replacing the page by the houses
    // would go round for ever.
    if (m_game == GameNumber::Houses || !requirePage(GameNumber::Houses)) return endForLackOfHouses();
    logError("Page %d can't be built; going to the houses instead", toInt(m_game));
    m_game = GameNumber::Houses;
    // The data was meant for the page that failed, so the houses don't get it.
    m_data = nullptr;
    loadNextSceneResources();
}

void Loading::endForLackOfHouses() {
    const std::string sentence =
        format("Hollimo can't go on, because its file %s is missing or damaged.", PBase::getUnreadableLayout().c_str());
    logError("%s", sentence.c_str());
    KVUtils::showMessage(sentence);
    Director::instance().endInFailure();
}

// The first page built in a run shows an ad only if the key was stored before; if it wasn't, the
// key is stored and nothing is shown. Later pages take the first branch.
void Loading::showInterstitial() const {
    constexpr const char* kLoadedBeforeKey = "loading_after_install";
    if (!std::exchange(s_fristEnter, false)) {
        // When the count is due, countGame shows its own ad on arrival, so this one is left out.
        if (!isInterstitialDue(m_game)) KVUtils::showTevraCrossInterstitial();
    } else if (int loadedBefore = 0; GameUtil::getXmlInt(kLoadedBeforeKey, loadedBefore) && loadedBefore != 0) {
        logDebug("%s: %s", __func__, "YV----> showChartBoostOnPlayButton");
        Common::showChartBoostOnPlayButton(true);
    } else {
        GameUtil::saveXmlInt(kLoadedBeforeKey, 1, true);
    }
}

// Arriving

void Loading::updateWaitJsonAnimationPlayFinish(float /*seconds*/) {
    constexpr std::int64_t kLeastMilliseconds = 500;
    if (!m_ready) return;
    unschedule(kWaitTimer);

    // The wall clock may have been set back.
    const std::int64_t rest = std::min(m_startTime + kLeastMilliseconds - KVUtils::millisecond(), kLeastMilliseconds);
    // Begun at 1000 and ready at 1300, rest is 200 and the page comes after 0.2 seconds; at 1600
    // it is -100 and the page comes now. With the clock set back to 400, 1100 is cut to 500.
    if (rest <= 0) return showNextScene(m_nextPage);
    runActionDelay(static_cast<float>(rest) / 1000, [this] { showNextScene(m_nextPage); });
}

void Loading::showNextScene(Node* page) {
    m_sound->setOpen(false);
    Common::sound.stop(UtilSoundKey::m_common007);
    Common::sound.stop(UtilSoundKey::m_common008);
    KVUtils::hideAds();
    s_isLoading = false;
    ZVToolbar::setBackKeyEnabled(true);
    KVUtils::showScene(sceneOf(page), kFadeSeconds);
    // The reference is dropped only after the new scene has taken the page as its child; before
    // that, it may be all that keeps the page alive.
    m_nextPage.reset();
    countGame();
}

void Loading::countGame() const {
    GameUtil& util = *GameUtil::getInstance();
    const int count = util.getInterstitialGameCount();
    // Three counted pages bring the count from 0 to 3, where it stays until the houses are
    // reached; then the ad is shown and it returns to 0. Reaching the houses with 2 leaves it at
    // 2, and the dress page doesn't count either.
    if (isInterstitialDue(m_game)) {
        Common::showChartBoost(KVChartboostLocation::BackHome, false, false);
        util.setInterstitialGameCount(0);
    } else if (count < kGamesPerInterstitial && m_game != GameNumber::Dress && m_game != GameNumber::Houses) {
        util.setInterstitialGameCount(count + 1);
    }
}

}  // namespace hollimo
