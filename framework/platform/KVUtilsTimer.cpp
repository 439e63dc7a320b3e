/*
 * Runs delayed calls and the bridge's answer callback through the Scheduler, with one shared
 * object as their target.
 */
#include "framework/platform/KVUtilsTimer.h"

#include "engine/core/Scheduler.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {

KVUtilsTimer& KVUtilsTimer::instance() {
    // The reference itself is never deleted, so the timer also survives the destruction of statics
    // at exit.
    static auto* const s_timer = new RefPtr(makeRef<KVUtilsTimer>());
    return **s_timer;
}

void KVUtilsTimer::execute(float seconds, std::function<void(float)> function) {
    static unsigned s_callCount = 0;
    if (!function) return;
    // A fresh number per call keeps pending calls apart, whereas start uses one fixed key so that
    // repeated requests fall together.
    Scheduler::instance().schedule(this, "_utilsTimer" + std::to_string(++s_callCount), std::move(function),
                                   {.times = 1, .delay = seconds});
}

void KVUtilsTimer::delayExecute(float seconds, std::function<void(float)> function) {
    instance().execute(seconds, std::move(function));
}

void KVUtilsTimer::start() {
    Scheduler::instance().schedule(this, "onTimer", [this](float elapsed) { onTimer(elapsed); }, {.times = 1});
}

void KVUtilsTimer::onTimer(float /*elapsed*/) {
    KVUtils::runActionCallback();
}

}  // namespace hollimo
