#include "framework/platform/KVUtils.h"
#include "framework/platform/KVUtilsTimer.h"
#include "framework/platform/Platform.h"

namespace hollimo {
namespace {

/// The one place for an answer that waits for the next frame, and for the callback that it is meant for.
struct PendingSlot {
    KVActionCallback callback;
    PlatformAction action = PlatformAction::None;
    int result = 0;
    std::string text;
};

/// Never destroyed, since the callback may hold nodes, which can't outlive the engine.
PendingSlot& slot() {
    static auto* const s_slot = new PendingSlot;
    return *s_slot;
}

Platform* s_platform = nullptr;

}  // namespace

void KVUtils::setPlatform(Platform* platform) {
    s_platform = platform;
}

void KVUtils::callaction_void(PlatformAction action, const std::string& data) {
    if (s_platform) s_platform->perform(action, data);
}

void KVUtils::callaction_void_callback(PlatformAction action, int tag, const std::string& data,
                                       KVActionCallback callback) {
    slot().action = action;
    slot().callback = std::move(callback);
    if (s_platform) s_platform->performWithCallback(action, tag, data);
}

std::string KVUtils::callaction_retstr(PlatformAction action, const std::string& data) {
    return s_platform ? s_platform->ask(action, data) : std::string();
}

PlatformAction KVUtils::getLastActionCallbackType() {
    return slot().action;
}

void KVUtils::clearActionCallback() {
    slot().callback = nullptr;
}

void KVUtils::holdForActionCallback(int result, const std::string& text) {
    if (!slot().callback) return;
    slot().result = result;
    slot().text = text;
    KVUtilsTimer::instance().start();
}

void KVUtils::runActionCallback() {
    // Its own copies: the callback may fill the slot anew, and the platform may answer that at once.
    const KVActionCallback callback = slot().callback;
    const std::string text = std::exchange(slot().text, {});
    if (callback) callback(slot().result, text.c_str());
}

}  // namespace hollimo
