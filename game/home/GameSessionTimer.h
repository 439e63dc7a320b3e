#pragma once

#include "engine/core/Ref.h"
#include "framework/Namespace.h"

namespace hollimo {

/// Has the platform refresh its more-games data and its rating check, shortly after a session has begun.
class GameSessionTimer : public Ref {
public:
    void sessionStart();
    void sessionResume();

private:
    static void onSessionStartTimer();
    static void onSessionResumeTimer() { onSessionStartTimer(); }
};

}  // namespace hollimo
