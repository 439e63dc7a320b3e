// How the computer drives the child's two rivals.
#include "framework/platform/KVUtils.h"
#include "game/minigames/p002/P002Role.h"

namespace hollimo {
namespace {

// These match the lab index from P002Race::initRoles, where the rival nearer the front gets 1.
constexpr int kFastRival = 1;
constexpr int kSlowRival = 2;

struct Driving {
    float pace;      ///< Times the child's normal speed,
    int paceSpread;  ///< plus up to so many thousandths.
    int jumpPercent;
};

/// Far behind, behind, ahead, far ahead.
using Rules = Driving[4];
// At a gap of -400 and a normal speed of 600, the first row gives 750 to 810 and a certain jump.
constexpr Rules kFastRules = {{1.25F, 100, 100}, {1.1F, 100, 92}, {1.05F, 150, 85}, {0.8F, 100, 75}};
constexpr Rules kSlowRules = {{1.2F, 100, 93}, {0.95F, 100, 85}, {1, 150, 77}, {0.65F, 100, 70}};

const Driving& drivingAt(float gap, const Rules& rules) {
    constexpr float kFarBehind = -300;
    constexpr float kFarAhead = 800;
    // The limits belong to the outer rows: -300 is far behind and 800 far ahead, while 0 still
    // counts as behind.
    return rules[gap <= kFarBehind ? 0 : gap <= 0 ? 1 : gap < kFarAhead ? 2 : 3];
}

float rollPace(const Driving& driving) {
    return driving.pace + static_cast<float>(KVUtils::randomInt(driving.paceSpread + 1)) / 1000;
}

bool rollJump(const Driving& driving) {
    return KVUtils::randomInt(100) < driving.jumpPercent;
}

}  // namespace

void P002Role::changeAICurSpeed(float gap, float leadNormal) {
    // A crashed rival must stay at 0 until roleMotion speeds it up again; from then on the pace is
    // rolled anew on each frame.
    if (isBoosted() || m_speed <= 0) return;
    if (getLabIndex() == kFastRival) changeFast(gap, leadNormal);
    if (getLabIndex() == kSlowRival) changeSlow(gap, leadNormal);
}

void P002Role::changeFast(float gap, float leadNormal) {
    m_speed = leadNormal * rollPace(drivingAt(gap, kFastRules));
}

void P002Role::changeSlow(float gap, float leadNormal) {
    m_speed = leadNormal * rollPace(drivingAt(gap, kSlowRules));
}

void P002Role::jumpAI(float gap) {
    // RoleBase::jumpAI uses up its one roll even if no jump follows, so a rival that couldn't jump
    // now must not get that far.
    if (!isBoosted() && isPlayingParam(kRun)) RoleBase::jumpAI(gap);
}

void P002Role::randomJump(float gap) {
    if (getLabIndex() == kFastRival) jumpRatioBigger(gap);
    if (getLabIndex() == kSlowRival) jumpRatioSmaller(gap);
}

void P002Role::jumpRatioBigger(float gap) {
    // A failed roll isn't repeated on the next frame, because m_jumpCheck stays off until a jump
    // or mishap has ended.
    if (rollJump(drivingAt(gap, kFastRules))) playJumpAnimation();
}

void P002Role::jumpRatioSmaller(float gap) {
    if (rollJump(drivingAt(gap, kSlowRules))) playJumpAnimation();
}

}  // namespace hollimo
