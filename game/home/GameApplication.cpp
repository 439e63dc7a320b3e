/*
 * Brings the game up and carries it through the background and back. The constructor sets up file
 * decryption, and the launch then prepares view and language before it creates the splash scene,
 * starts the platform services and preloads the common sounds. Going to the background notes the
 * time, from which the return decides whether a new session begins.
 */
#include "game/home/GameApplication.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "framework/platform/KVUtils.h"
#include "framework/platform/ZVDecryptFileUtils.h"
#include "game/data/Common.h"
#include "game/data/DebugSwitches.h"
#include "game/data/config/ConfigLanguageSetting.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/home/Splash.h"
#include "game/shell/kit/ScreenScale.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

/// Coming back after this many milliseconds begins a new session.
constexpr int kSessionBreak = 90'000;

void setUpView() {
    View& view = View::instance();
    if (view.getTitle().empty()) view.setTitle("Tevra Game");
    view.setDesignSize(YVNode::kDesignSize);
    // Both factors are visible size over design size: a view 1.25 times as wide as the design
    // gives a width factor of 1.25.
    TO_SCALE_WIDTH = view.getVisibleSize().width / YVNode::kDesignSize.width;
    TO_SCALE_HEIGHT = view.getVisibleSize().height / YVNode::kDesignSize.height;
}

void setUpLanguage() {
    constexpr const char* kFolders[] = {"zh-cn/", "fr-fr/", "it-it/", "de-de/", "es-es/", "nl-nl/",
                                        "ru-ru/", "ko-kr/", "ja-jp/", "hu-hu/", "pt-pt/", "ar-sa/"};
    ConfigLanguageSetting::instance()->setCurLanguage(LanguageType::Chinese);
    const int number = static_cast<int>(ConfigLanguageSetting::instance()->getCurLanguage());
    // The folders stand in the order of the language numbers, which begin at 1: number 3 takes
    // entry 2, "it-it/". A number outside 1 to 12 adds no search path.
    if (number >= 1 && number <= std::ssize(kFolders)) FileUtils::instance().addSearchPath(kFolders[number - 1], true);
}

void playMoreGamesSound(const CustomEvent& event) {
    if (event.text == "show") Common::sound.play(UtilSoundKey::m_popup);
    if (event.text == "close") Common::sound.play(UtilSoundKey::m_close);
    if (event.text == "selected") Common::sound.play(UtilSoundKey::m_button);
}

}  // namespace

GameApplication::GameApplication() {
    // Done on construction, so that it is in place before the launch creates a scene or loads
    // sounds.
    ZVDecryptFileUtils::getInstance()->setDecryptEnabled(true, settings::kScrambleKey);
}

GlAttributes GameApplication::getGlAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::didFinishLaunching() {
    setUpView();
    setUpLanguage();
    logDebug("%s: %s", __func__, "YV---> setTevraNativeAndroidVersion(2)");
    KVUtils::setTevraNativeAndroidVersion(2);
    logDebug("%s: %s", __func__, "YV------------------------> appdelegate 3");
    KVUtils::setAdsDisabled(false);

    Director::instance().setFrameInterval(1.0 / 60);
    Director::instance().replaceScene(Splash::createScene());

    KVUtils::start();
    KVUtils::randomize();
    // Only schedules the refresh, so the launch doesn't wait for it.
    m_timer.sessionStart();
    Common::loadCommonEffect();
    // Comes after the general switch above, and so has the last word in a debug setting without
    // ads.
    if (DEBUG_NO_ADS) KVUtils::setAdsDisabled(true);
    KVUtils::setMoreGameEventCallbackEnabled();
    EventDispatcher::instance().addCustomListener(kMoreGameEvent, playMoreGamesSound);
    logDebug("%s: %s", __func__, "-- APP TARGET Google --");
    return true;
}

void GameApplication::didEnterBackground() {
    Director::instance().stopAnimation();
    KVUtils::pauseSound3x();
    m_backgroundTime = KVUtils::millisecond();
}

void GameApplication::willEnterForeground() {
    Director::instance().startAnimation();
    KVUtils::resumeSound();

    // The limit itself counts as a break: 90,000 ms away begins a new session, 89,999 ms doesn't.
    const bool isNewSession = KVUtils::millisecond() - m_backgroundTime >= kSessionBreak;
    if (isNewSession) {
        KVUtils::showChartboostOnAppResume(true, false, 1);
        m_timer.sessionResume();
    } else {
        logDebug("%s: %s %d", __func__, "session resume less than:", kSessionBreak);
    }
    // Told of every return, whether or not the session is new.
    KVUtils::onAppResume(isNewSession);
}

}  // namespace hollimo

engine::Application& engine::createApplication() {
    logDebug("%s: %s", __func__, "Hollimo starts");
    // Made on the first call and handed out again on later ones. It is never deleted, so its
    // destructor doesn't run among those of other statics at exit.
    static auto& application = *new hollimo::GameApplication;
    return application;
}
