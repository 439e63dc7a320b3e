/*
 * Runs the race from the ride to the marks until the child's racer has left the picture. init
 * builds lanes and racers, rideToStart ends in the countdown, and countDownCallback turns on touch
 * and the frame updates. update moves the child's racer first, because the rivals are placed by
 * their distance from it. Once that racer is over the line, update changes from raceLead, which
 * scrolls the street, to driveOff, which moves the racer itself until gameOverHandle stops the
 * updates.
 */
#include "game/minigames/p002/P002Race.h"

#include "engine/actions/Actions.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/minigames/p002/P002.h"
#include "game/minigames/p002/P002Sound.h"
#include "game/shell/kit/GameCommonFunc.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

// The key under which the timer is scheduled and, in gameOverHandle, unscheduled; both must use
// the same one.
constexpr const char* kBannerTimer = "changePgByAd";

/// Every fifth thing on a rival's lane may be shoes, but ever more rarely.
BuffType rollBuff(int number) {
    constexpr int kLastShoes = 30;
    const bool mayBeShoes = number % 5 == 0 && number <= kLastShoes;
    // Block and mud get this share each and shoes get the rest: the 5th thing is 15, 15 and 70
    // percent, the 30th is 40, 40 and 20. A share of 50 leaves nothing for shoes.
    const int percentEach = mayBeShoes ? 10 + number : 50;
    const int roll = KVUtils::randomInt(100);
    return roll < percentEach ? BuffType::Block : roll < 2 * percentEach ? BuffType::Mud : BuffType::Shoes;
}

}  // namespace

// Building

bool P002Race::init(P002* page) {
    constexpr int kLeadLane = 3;
    if (!P002Base::init(page) || !initSceneJson(P002::kRaceLayout) || !initLayer(kLeadLane)) return false;
    initRoles(kLeadLane);
    rideToStart();
    return true;
}

/// The layout's first lane is always the child's, so the lanes are dealt to the rows of the street to suit.
bool P002Race::initLayer(int leadLane) {
    using Rows = std::array<int, kLaneCount>;
    if (!initSceneLayer()) return false;
    hideBuffLayers(1);

    // The index is the lane less one and the value is its row. With leadLane 3, lane 1 goes to row
    // 2 and the rivals' lanes 2 and 3 go to rows 0 and 1.
    const Rows rows = leadLane == 1 ? Rows{0, 1, 2} : leadLane == 2 ? Rows{1, 0, 2} : Rows{2, 0, 1};
    for (int lane = 1; const int row : rows) {
        getLane(lane)->setLocalZOrder(kRowZ[row]);
        YVNode::pos_offset(getLane(lane++), {0, kLaneSpacing * static_cast<float>(row)});
    }
    return true;
}

void P002Race::initRoles(int leadLane) {
    const std::vector<int> others = drawOtherPerformers();
    int rivals = 0;
    for (int row = 0; row < kLaneCount; ++row) {
        const bool lead = row + 1 == leadLane;
        // This must come before the lane is worked out, since it counts the rival: the first one
        // gets lane 2 and the second lane 3, matching the rows dealt in initLayer.
        const int performer = lead ? getCurrentPerformer() : others[rivals++];
        const int lane = lead ? 1 : 1 + rivals;

        P002Role* racer = addRacer(performer, lead, lane);
        m_racers.emplace_back(racer);
        racer->setLocalZOrder(getLane(lane)->getLocalZOrder() + 1);
        racer->setPosition(getRoleIntroPos(row));
        racer->playLooping(RoleBase::kRun);
        if (lead) {
            relateBuff(racer, lane);
            racer->addArrow();
        } else {
            // The index, 1 or 2, picks the rival's driving rules in changeAICurSpeed and
            // randomJump.
            racer->setLabIndex(rivals);
            randomGenerateBuff(getLane(lane), racer);
        }
    }
}

void P002Race::randomGenerateBuff(Node* lane, P002Role* racer) {
    constexpr int kRunUp = 200;
    constexpr int kHomeStraight = 40700;
    const auto rollGap = [] { return 1000 + KVUtils::randomInt(301); };

    // The first thing lies at 1200 to 1500. With gaps of 1000 to 1300 a lane gets 31 to 40 things,
    // so each of the six numbers that may be shoes comes up.
    for (int number = 1, x = kRunUp + rollGap(); x < kHomeStraight; ++number, x += rollGap()) {
        createBuff(lane, {x, kGroundY}, rollBuff(number), racer);
    }
}

// The start

void P002Race::rideToStart() {
    constexpr Vec2 kFrontMark{468, kGroundY};
    constexpr Vec2 kStagger{40, kLaneSpacing};
    constexpr float kPause = 0.5F;

    std::vector<TimedAction*> intros;
    for (int row = 0; P002Role * racer : m_racers) {
        // m_racers must be in row order here: row 0 stops at x 468 and row 2 at 548.
        TimedAction* ride = moveTo(getRoleIntroInterval(row), kFrontMark + kStagger * static_cast<float>(row));
        intros.push_back(sequence(targeted(racer, eased(Ease::SineOut, ride)),
                                  after(kPause, [racer] { racer->playLooping(RoleBase::kIdle); })));
        ++row;
    }
    // The countdown waits for the slowest ride, as spawn ends with its longest action.
    runAction(sequence(spawn(intros), after(kPause, [this] { playCountDown(); })));
}

void P002Race::onEnterTransitionDidFinish() {
    P002Base::onEnterTransitionDidFinish();
    schedule(kBannerTimer, [this](float) { changePgByAd(); });
}

void P002Race::countDownCallback() {
    constexpr float kDrawLevelSeconds = 0.5F;
    if (Node* arrow = getLead()->getArrow()) arrow->removeFromParent();
    setCustomizeTouchRect(getVisibleRect(), false);
    setMoveAble(true);
    noClickMoveEffect();
    setOnTouchAble(std::bind_front(&P002Race::onScreenTouchAble, this));

    for (P002Role* racer : m_racers) {
        // The race counts from a level start: the figures make up for their staggered marks instead of leaping.
        const float behind = getLead()->getPositionX() - racer->getPositionX();
        // With the child at 548 and a rival at 468, the rival's node moves 80 forward and its
        // figure 80 back, so nothing jumps on the screen. The figure is a child of the scaled
        // racer, hence the division. It then slides to its node within half a second.
        YVNode::pos_offset(racer, {behind, 0});
        racer->getRole()->setPositionX(-behind / racer->getScale());
        racer->getRole()->runAction(moveTo(kDrawLevelSeconds, {}));
        racer->playLooping(RoleBase::kRun);
    }
    // Distances start to count only now, with the racers' nodes level.
    scheduleUpdate();
    Common::sound.play(P002Sound::kRolling);
}

// Racing

bool P002Race::onScreenTouchAble(Node* /*layer*/, KVTouchEvent* /*event*/) {
    // The lesson ends before the jump, because update stands still while isTeaching holds.
    endCourse();
    getLead()->playJumpAnimation();
    return false;
}

void P002Race::update(float seconds) {
    if (isTeaching()) return;
    const float way = getLead()->advance(seconds);
    getLead()->getGameOver() ? driveOff(way, seconds) : raceLead(way, seconds);
    for (P002Role* racer : m_racers) {
        if (!racer->getLead()) raceRival(racer, seconds);
    }
}

void P002Race::raceLead(float way, float seconds) {
    P002Role* lead = getLead();
    lead->checkCollision();
    lead->roleMotion(seconds);
    lead->changeProgress();
    lead->playCourse();
    // The street scrolls by the same way that advance added to the distance, which keeps the two
    // in step.
    moveMap(way);
    if (checkGameOver(lead)) celebrate();
}

void P002Race::raceRival(P002Role* rival, float seconds) {
    rival->advance(seconds);
    const float gap = rival->getTotalMoveDistance() - getLead()->getTotalMoveDistance();
    // A rival at 5200 with the child at 5000 is drawn 200 ahead. In driveOff the child's position
    // and distance grow alike, so the rivals then cross the screen at their own speed.
    rival->setPositionX(getLead()->getPositionX() + gap);
    rival->roleMotion(seconds);
    // This follows roleMotion because it replaces the speed set there, unless the rival is boosted
    // or standing still.
    rival->changeAICurSpeed(gap, getLead()->getNormalSpeed());
    rival->jumpAI(gap);
    rival->checkCollision();
    rival->changeProgress();
    checkGameOver(rival);
}

// The finish

void P002Race::celebrate() {
    setEnabled(false);
    getCamera()->stopAllActions();
    KVLayer* cannons = YVGet::kv_layer("plistLayer", getCamera());
    // Without this layer the cheers are skipped as well.
    if (!cannons) return;
    addCompletePar(cannons, "L", "particles/dong_left.plist");
    addCompletePar(cannons, "R", "particles/dong_right.plist");
    GameCommonFunc::playCheers();
}

void P002Race::driveOff(float way, float seconds) {
    constexpr float kOutOfSight = 160;
    // Collisions are no longer checked after the finish, but a boost or mud still has to run out.
    getLead()->roleMotion(seconds);
    YVNode::pos_offset(getLead(), {way, 0});
    if (YVNode::world_pos(getLead()).x >= getVisibleRect().maxX() + kOutOfSight) gameOverHandle();
}

void P002Race::gameOverHandle() {
    constexpr float kDialogWait = 2;
    constexpr float kRollOutSeconds = 4;
    // Stopping the updates first keeps driveOff from ending the game again on the next frame.
    unscheduleUpdate();
    unschedule(kBannerTimer);
    // A rival who is still in the picture would otherwise pedal on the spot.
    for (P002Role* racer : m_racers) {
        if (!getVisibleRect().intersects(racer->getRole()->getContentRectInWorld())) continue;
        racer->runAction(moveBy(kRollOutSeconds, {kRollOutSeconds * P002Role::kCruisingSpeed, 0}));
    }
    // With three lanes, first place gives 3 and third gives 1. The place can't be 0 here, as
    // checkGameOver sets it together with the game over flag.
    gameFinish(kLaneCount + 1 - getLead()->getTop(), kDialogWait);
}

}  // namespace hollimo
