/*
 * Takes in the platform's answers and turns them into engine events, sound changes or the end of
 * the game. onPlatformAnswer deals with low memory first and then lets handleActionCallback choose
 * by type. An answer of a type not listed there is held for the callback registered with the
 * action. Events made here go out after a short delay through postEvent, while a CustomEvent
 * answer is dispatched at once.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/platform/ActionData.h"
#include "framework/platform/KVUtils.h"
#include "framework/platform/KVUtilsTimer.h"

namespace hollimo {
namespace {

constexpr int kLowMemoryResult = 15;
constexpr float kEventDelay = 0.1F;

/// The text is "name,value".
void dispatchNamedEvent(const std::string& text) {
    // Only the first comma splits: "level,3,4" becomes the event "level" with the value "3,4".
    // Text without a comma or without a name is dropped.
    const auto comma = text.find(',');
    if (comma == 0 || comma == std::string::npos) return;
    EventDispatcher::instance().dispatchCustomEvent({text.substr(0, comma), text.substr(comma + 1)});
}

void postEvent(const char* name, std::string text = {}) {
    // The event owns its text, so it stays valid after the caller's string is gone.
    KVUtilsTimer::delayExecute(kEventDelay, [event = CustomEvent{name, std::move(text)}](float) {
        EventDispatcher::instance().dispatchCustomEvent(event);
    });
}

// Silences and halts the game until returnFromInterstitial starts the animation and the sound
// again.
void yieldToInterstitial(const std::string& text) {
    KVUtils::pauseGameSound();
    postEvent(kEndTouchEvent);
    postEvent(kInterstitialStartedEvent, text);
    Director::instance().stopAnimation();
}

void returnFromInterstitial(const std::string& text) {
    Director::instance().startAnimation();
    KVUtils::resumeGameSound();
    postEvent(kInterstitialClosedEvent, text);
}

}  // namespace

void KVUtils::onPlatformAnswer(int result, const std::string& text, int type) {
    // Checked before the type, so this result never reaches an event or a waiting callback.
    if (result == kLowMemoryResult) {
        TextureCache::instance().removeUnusedTextures();
    } else if (!handleActionCallback(result, text, PlatformAnswer{type})) {
        holdForActionCallback(result, text);
    }
}

bool KVUtils::handleActionCallback(int result, const std::string& text, PlatformAnswer type) {
    switch (type) {
        case PlatformAnswer::Exit: Director::instance().end(); break;
        case PlatformAnswer::CustomEvent: dispatchNamedEvent(text); break;
        case PlatformAnswer::MoreGameShown: postEvent(kMoreGameEvent, "show"); break;
        case PlatformAnswer::MoreGameClosed: postEvent(kMoreGameEvent, "close"); break;
        case PlatformAnswer::MoreGameSelected: postEvent(kMoreGameEvent, "selected"); break;
        // The event carries the result number; the answer's text isn't used.
        case PlatformAnswer::OfferwallReward: postEvent(kOfferwallEvent, toField(result)); break;
        case PlatformAnswer::PauseSound: pauseGameSound(); break;
        case PlatformAnswer::OverlayClosed:
        case PlatformAnswer::ResumeSound: resumeGameSound(); break;
        case PlatformAnswer::InterstitialStarted: yieldToInterstitial(text); break;
        case PlatformAnswer::InterstitialClosed: returnFromInterstitial(text); break;
        case PlatformAnswer::InterstitialFailed: postEvent(kInterstitialFailEvent, text); break;
        case PlatformAnswer::AdsClicked: postEvent(kAdsClickEvent, text); break;
        // The answer doesn't say which permissions it is about, so the list comes from the latest
        // request. An empty text means that they weren't granted.
        case PlatformAnswer::Permission: postEvent(kPermissionEvent, text == kYes ? s_requestedPermissions : ""); break;
        // Returning false is what makes onPlatformAnswer hold the answer for the callback.
        default: return false;
    }
    return true;
}

}  // namespace hollimo
