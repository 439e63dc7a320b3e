#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "framework/Namespace.h"

namespace hollimo {

/// The scheduler's target for what must outlive scenes: delayed calls, sound fades and the bridge's callback.
class KVUtilsTimer : public Ref {
public:
    /// Made on first use and never released.
    static KVUtilsTimer& instance();

    /// Runs the function once, after the delay.
    void execute(float seconds, std::function<void(float elapsed)> function);
    static void delayExecute(float seconds, std::function<void(float elapsed)> function);

    /// Has `onTimer` run on the next frame: once, however often it is asked for until then.
    void start();
    /// Hands the platform's latest answer to the bridge's stored callback.
    void onTimer(float elapsed);
};

}  // namespace hollimo
