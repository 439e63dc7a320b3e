/*
 * Tells the install run and the first session from later ones by two stored flags, which start
 * updates once per process. Calls that depend on start check it through requireStarted.
 */
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

constexpr char kFirstSessionKey[] = "isFirstRunAfterInstall";
constexpr char kNeverStartedKey[] = "isFirstRunAfterInstall2";

bool s_started = false;

}  // namespace

void KVUtils::start() {
    if (std::exchange(s_started, true)) return;

    KeyValueStore& store = KeyValueStore::instance();
    // The first start clears kNeverStartedKey and the next run's start clears kFirstSessionKey. So
    // isFirstRunAfterInstall stays true through the whole first session, while isInstallRun turns
    // false as soon as start has run.
    store.setBool(isInstallRun() ? kNeverStartedKey : kFirstSessionKey, false);
    store.flush();
}

bool KVUtils::requireStarted(const char* operation) {
    if (!s_started) {
        logDebug("KVUtils: %s: %s", operation, "please call ::start");
        // A call made too early ends the director, besides returning false to the caller.
        Director::instance().end();
    }
    return s_started;
}

bool KVUtils::isFirstRunAfterInstall() {
    return KeyValueStore::instance().getBool(kFirstSessionKey, true);
}

bool KVUtils::isInstallRun() {
    return KeyValueStore::instance().getBool(kNeverStartedKey, true);
}

void KVUtils::onAppResume(bool /*newSession*/) {}

}  // namespace hollimo
