/*
 * Waits two seconds after a session starts or resumes, then requests the more-games data and the
 * rating check. Both ways end in `onSessionStartTimer`, which takes the app's id and store address
 * from the common table.
 */
#include "game/home/GameSessionTimer.h"

#include "engine/core/Scheduler.h"
#include "framework/platform/KVUtils.h"
#include "game/data/config/CommonTemplate.h"

namespace hollimo {
namespace {

constexpr float kRefreshDelay = 2;

}  // namespace

void GameSessionTimer::sessionStart() {
    Scheduler::instance().scheduleOnce(this, "start", kRefreshDelay, onSessionStartTimer);
}

void GameSessionTimer::sessionResume() {
    Scheduler::instance().scheduleOnce(this, "resume", kRefreshDelay, onSessionResumeTimer);
}

void GameSessionTimer::onSessionStartTimer() {
    // On this store neither request is made.
    if (KVUtils::getPlatformStoreName() == "Ostrel_InTouch") return;
    KVUtils::updateMoreGameData({}, true, CommonTemplate::valueOf("Google:THIS_APP_ID"));
    KVUtils::checkRatingOnStartup({}, {}, CommonTemplate::valueOf("Google:THIS_APP_STORE_URL"), false);
}

}  // namespace hollimo
