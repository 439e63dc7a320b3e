/*
 * Runs a chase in which the player's racer flees from one pursuer per lane until a helicopter
 * picks it up. Building places everyone, then a chain of callbacks plays the opening and ends in
 * beginChase, which starts the updates and the touch zones. Each update moves the racer, or the
 * map once the racer has reached its fixed place on screen, and then looks for an ending.
 * m_settled lets just one ending begin: an escape keeps the updates running until the helicopter
 * is reached, a capture stops them at once.
 */
#include "game/minigames/p002/P002Avoid.h"

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/platform/KVUtils.h"
#include "game/data/GameUtil.h"
#include "game/minigames/p002/P002.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/role/RoleUtil.h"

namespace hollimo {
namespace {

/// Where the child's racer rides, and the paparazzi when they are out of sight and in view.
constexpr float kLeadX = 400;
constexpr float kFarBehindX = -400;
constexpr float kInViewX = 150;
constexpr float kPaparazziAcceleration = 200;

}  // namespace

// Building

bool P002Avoid::init(P002* page) {
    constexpr int kMiddleLane = 2;
    if (!P002Base::init(page) || !initSceneJson(P002::kAvoidLayout) || !initLayer()) return false;
    initRole(kMiddleLane);
    initPaparazzi();
    return true;
}

bool P002Avoid::initLayer() {
    if (!initSceneLayer()) return false;
    hideBuffLayers(kLaneCount);
    // The lanes' depths must be set before anyone is lined up, since roleChangeTrack places racers
    // relative to them.
    for (int lane = 1; lane <= kLaneCount; ++lane) getLane(lane)->setLocalZOrder(kRowZ[lane - 1]);
    m_helicopterLayer = getLayout()->getSubNode("helicopter");
    // A layout without this node fails the whole init, because scrolling and the helicopter's
    // arrival use it unchecked.
    return m_helicopterLayer != nullptr;
}

void P002Avoid::initRole(int lane) {
    constexpr float kStartX = -120;
    P002Role* racer = addRacer(getCurrentPerformer(), true, 1);
    racer->setAvoid(true);
    // The lead stands one step above its lane and the pursuers two, so a pursuer in the same lane
    // is drawn in front of the lead.
    lineUp(racer, lane, kStartX, 1);
    initStory(getCurrentPerformer());
}

void P002Avoid::initStory(int performer) {
    constexpr float kShineScale = 0.3F;
    Node* story = getLayout()->getSubNode("uiLayer");
    for (const char* part : {"start", "end"}) {
        auto* picture = YVGet::child<KVSprite>(story, {part, "pic"});
        if (picture) picture->loadSpriteTexture(format("game/P002_scooter/story/%s/%02d.png", part, performer), false);
    }
    for (int number = GameUtil::kHouseMin; number <= GameUtil::kHouseMax; ++number) {
        auto* shine = YVGet::child<KVSprite>(story, {"start", format("shinePos_%02d", number)});
        if (!shine) continue;
        // Only the player's own mark is shown and kept in m_shine. It starts transparent and
        // small, and playShine fades it in and enlarges it.
        shine->setVisible(number == performer);
        shine->setOpacity(0);
        shine->setScale(kShineScale);
        if (number == performer) m_shine = shine;
    }
}

void P002Avoid::initPaparazzi() {
    constexpr float kStartX = -460;
    const std::vector<int> others = drawOtherPerformers();
    for (int lane = 1; lane <= kLaneCount; ++lane) {
        auto* paparazzo = create<RoleBase>(this, RoleUtil::getRacerSkeletonName(others[lane - 1]));
        dressRole(paparazzo, others[lane - 1]);
        paparazzo->setScale(RoleBase::kScale);
        getRoleLayer()->addChild(paparazzo);
        lineUp(paparazzo, lane, kStartX, 2);
        relateBuff(paparazzo, lane);
        // Pursuers are stored in lane order, so the one in a given lane is at index lane - 1.
        // changeRoleBuff and gameOverHandle depend on this.
        m_paparazzi.emplace_back(paparazzo);
    }
    // This looks up the pursuer in the lead's lane, so all of them have to exist by now.
    changeRoleBuff();
}

void P002Avoid::lineUp(RoleBase* racer, int lane, float x, int dz) {
    constexpr float kFrontLaneY = 48;
    racer->setOnTrack(lane);
    // Lane 1 lies at 48, and each further lane is one spacing higher: lane 3 is at 48 plus two
    // spacings.
    racer->setPosition({x, kFrontLaneY + kLaneSpacing * static_cast<float>(lane - 1)});
    racer->playLooping(RoleBase::kIdle);
    roleChangeTrack(racer, lane, dz);
}

void P002Avoid::roleChangeTrack(RoleBase* racer, int lane, int dz) {
    racer->setLocalZOrder(getLane(lane)->getLocalZOrder() + dz);
}

void P002Avoid::changeRoleBuff() {
    // The lead meets the buffs of the lane it is in, borrowed from that lane's pursuer, so they
    // have to be set again after a change of lane.
    getLead()->setBuffs(m_paparazzi.at(getLead()->getOnTrack() - 1)->getBuffs());
}

// The story's opening

void P002Avoid::onEnterTransitionDidFinish() {
    P002Base::onEnterTransitionDidFinish();
    onLastFrame(getLayout()->playAnimationOnly("startIn"), [this] { playShine(); });
}

void P002Avoid::playShine() {
    // The mark makes one and a half turns while it fades in, then grows; the opening picture
    // leaves a second after that.
    TimedAction* glint = sequence(spawn(fadeIn(0.3F), rotateBy(0.3F, 540)), scaleTo(0.2F, 0.5F));
    const auto leave = [this] { onLastFrame(getLayout()->playAnimationOnly("startout"), [this] { beginChase(); }); };
    runAction(sequence(targeted(m_shine, glint), after(1, leave)));
}

void P002Avoid::beginChase() {
    scheduleUpdate();
    getLead()->playLooping(RoleBase::kRun);
    for (RoleBase* paparazzo : m_paparazzi) paparazzo->playLooping(RoleBase::kRun);

    // The fourth zone lies above the street.
    Node* frame = getLayout()->getSubNode("touchFrame");
    for (int zone = kLaneCount + 1; zone >= 1; --zone) initTouchLayer(frame, format("touch%02d", zone).c_str(), zone);
}

// The chase

void P002Avoid::update(float seconds) {
    P002Role* lead = getLead();
    const float way = lead->advance(seconds);
    lead->checkCollision();
    lead->roleMotion(seconds);
    lead->changeProgress();
    moveRole(way);

    // The action node carries the pursuers' timed retreat from moveRole, so with the shoes on, a
    // retreat still waiting is called off.
    if (lead->getCurBuffType() == BuffType::Shoes) getActionNode()->stopAllActions();
    for (RoleBase* paparazzo : m_paparazzi) {
        paparazzo->jumpAI(0);
        paparazzo->checkCollision();
        paparazzo->handleRoleByBuffType(lead->getCurBuffType());
    }
    gameOverHandle();
    checkHelcopter();
}

void P002Avoid::moveRole(float dx) {
    constexpr float kInViewSeconds = 3;
    P002Role* lead = getLead();
    if (m_scrolling) {
        moveMap(dx);
        // The helicopter's layer moves back with the map, which is how the lead, standing still on
        // screen, comes up to it.
        YVNode::pos_offset(m_helicopterLayer, {-dx, 0});
        return;
    }
    // The lead is held at 400 from the frame in which it would reach it: at 390 with a step of 15
    // it stops at 400, and the map starts to move in the next frame. This happens once, so the
    // pursuers' appearance and retreat are started once too.
    m_scrolling = lead->getPositionX() + dx >= kLeadX;
    lead->setPositionX(m_scrolling ? kLeadX : lead->getPositionX() + dx);
    if (!m_scrolling) return;
    getActionNode()->runAction(
        sequence(call([this] { movePaparazziToMid(); }), after(kInViewSeconds, [this] { movePaparazziToMin(); })));
}

void P002Avoid::movePaparazziToMin() {
    for (RoleBase* paparazzo : m_paparazzi) {
        paparazzo->stopAllActions();
        paparazzo->runAction(sequence(paparazzoMove(paparazzo, kFarBehindX, kFarBehindX, kPaparazziAcceleration),
                                      call([this] { getLead()->setValidCount(0); })));
    }
}

void P002Avoid::movePaparazziToMid() {
    constexpr int kScatter = 20;
    for (RoleBase* paparazzo : m_paparazzi) {
        const int sign = KVUtils::randomInt(2) == 0 ? 1 : -1;
        const float x = kInViewX + static_cast<float>(sign * KVUtils::randomInt(kScatter));
        paparazzo->stopAllActions();
        // The time is worked out from the common 150 and not from the scattered x, so pursuers
        // that start level also arrive together.
        paparazzo->runAction(paparazzoMove(paparazzo, x, kInViewX, kPaparazziAcceleration));
    }
}

void P002Avoid::movePaparazziToMax() {
    constexpr float kLaggards[] = {100, 50};
    for (RoleBase* paparazzo : m_paparazzi) {
        const bool onTheHeels = paparazzo->getOnTrack() == getLead()->getOnTrack();
        // The pursuer in the lead's lane gets the full acceleration, the others a random choice of
        // 100 or 50, so they fall behind it.
        const float acceleration = onTheHeels ? kPaparazziAcceleration : kLaggards[KVUtils::randomInt(2)];
        paparazzo->stopAllActions();
        paparazzo->runAction(paparazzoMove(paparazzo, kLeadX, kLeadX, acceleration));
    }
}

TimedAction* P002Avoid::paparazzoMove(RoleBase* paparazzo, float x, float reference, float acceleration) {
    // The distance is signed: falling back from 150 to -400 passes -550. The lane's height is
    // kept.
    return moveTo(secondsToCover(reference - paparazzo->getPositionX(), acceleration), {x, paparazzo->getPositionY()});
}

// The two endings

void P002Avoid::gameOverHandle() {
    constexpr float kArmsLength = 50;
    if (m_settled) return;
    // The finish is tested first, so a racer who gets there in the frame of its capture still
    // escapes.
    if (checkGameOver(getLead())) return gameSettlement(true);
    const RoleBase* pursuer = m_paparazzi.at(getLead()->getOnTrack() - 1);
    // Only the pursuer in the lead's own lane can catch it. With the lead at 400, that happens
    // once the pursuer is past 350.
    if (pursuer->getPositionX() > getLead()->getPositionX() - kArmsLength) gameSettlement(false);
}

void P002Avoid::gameSettlement(bool escaped) {
    m_settled = true;
    setTouchInValid(true);
    escaped ? sendHelicopter() : getCaught();
}

void P002Avoid::sendHelicopter() {
    constexpr Vec2 kAhead{2000, 0};
    m_helicopter = KVSkeletonAnimation::createWithFile("game/skeleton/P002/helicopter/helicopter");
    // The helicopter waits 2000 ahead of the lead, converted into the layer that scrolls, so the
    // distance shrinks as the map moves.
    m_helicopter->setPosition(m_helicopterLayer->convertToNodeSpace(YVNode::world_pos(getLead()) + kAhead));
    m_helicopter->playAnimation("aniIdle01", true);
    m_helicopterLayer->addChild(m_helicopter);
}

void P002Avoid::checkHelcopter() {
    if (!m_helicopter) return;
    setTouchInValid(true);

    skeletal::SkeletonBounds bounds;
    // The door moves with the animation, so its outline is taken from the skeleton's current pose
    // in each frame.
    bounds.update(m_helicopter->getSkeleton());
    const skeletal::Polygon* door = bounds.getSlotPolygon("door");
    const Rect figure = getLead()->getRole()->getContentRectInWorld();
    // The racer's picture is reduced to its diagonal, in the helicopter's own space, where the
    // door's outline is given.
    const Vec2 tail = m_helicopter->convertToNodeSpace(figure.origin);
    const Vec2 nose = m_helicopter->convertToNodeSpace({figure.maxX(), figure.maxY()});
    // A long frame can carry the racer right past the door, and there is no second helicopter.
    if (tail.x > 0 || (door && door->intersectsSegment(tail, nose))) flyAway();
}

void P002Avoid::flyAway() {
    constexpr Vec2 kClimb{500, 600};
    // Stopping the updates first keeps the next frame from starting the departure again.
    unscheduleUpdate();
    getLead()->setVisible(false);
    m_helicopter->playAnimation("aniClose");
    m_helicopter->addAnimation("aniIdle02", true);
    // The helicopter waits until its door has closed, climbs for half a second, and only then is
    // the game reported as finished.
    m_helicopter->runAction(sequence(delay(m_helicopter->getAnimationDuration("aniClose")), moveBy(0.5F, kClimb),
                                     hide(), call([this] { gameFinish(GameUtil::kLevelUpMax, 0); })));
}

void P002Avoid::getCaught() {
    const auto halt = [](RoleBase* racer) {
        racer->stopAllActions();
        racer->playLooping(RoleBase::kIdle);
    };
    // With the updates stopped, nothing moves the lead or the map any more; the pursuers run on
    // actions of their own, so each has to be halted separately.
    unscheduleUpdate();
    stopRidingSounds();
    halt(getLead());
    std::ranges::for_each(m_paparazzi, halt);
    onLastFrame(getLayout()->playAnimationOnly("endIn"), [this] { gameFinish(0, 0); });
}

}  // namespace hollimo
