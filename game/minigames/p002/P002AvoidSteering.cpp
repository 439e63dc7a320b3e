// Steering between the lanes, by a swipe or by a tap on a lane.
#include "engine/actions/Actions.h"
#include "game/minigames/p002/P002Avoid.h"
#include "game/shell/kit/YVGet.h"

namespace hollimo {
namespace {

// The time of one half of a lane change, or of one way of a bump, so either takes 0.2 seconds in
// all.
constexpr float kHalfMoveSeconds = 0.1F;

}  // namespace

void P002Avoid::initTouchLayer(Node* frame, const char* name, int tag) {
    KVLayer* zone = YVGet::kv_layer(name, frame);
    if (!zone) return;
    zone->setTag(tag);
    zone->noClickMoveEffect();
    zone->setOnTouchAble(std::bind_front(&P002Avoid::onTouchAble, this));
    zone->setOnWillMoveTo(std::bind_front(&P002Avoid::onWillMoveTo, this));
    zone->setOnTouchEnded(std::bind_front(&P002Avoid::onTouchEnded, this));
}

bool P002Avoid::onTouchAble(Node* /*zone*/, KVTouchEvent* event) {
    m_touchStart = event->touch.location;
    return !getTouchInValid();
}

bool P002Avoid::onWillMoveTo(Node* zone, KVTouchEvent* event) {
    // Shorter drags are left alone, so that a slightly shaky tap can still end as a click.
    constexpr float kSwipeLength = 30;
    const Vec2 swipe = event->touch.location - m_touchStart;
    if (swipe.length() < kSwipeLength) return false;

    const int lane = getLead()->getOnTrack();
    // An upward swipe on lane 2 aims at lane 3, a downward one at lane 1. Only a perfectly level
    // swipe falls back to the lane under the finger.
    touchHandle(swipe.y > 0 ? lane + 1 : swipe.y < 0 ? lane - 1 : zone->getTag(), lane);
    // Ends the touch here, so that one long drag changes one lane and not several.
    event->owner->cancelThisTouch();
    return false;
}

void P002Avoid::onTouchEnded(Node* zone, KVTouchEvent* event) {
    if (event->isClick()) touchHandle(zone->getTag(), getLead()->getOnTrack());
}

void P002Avoid::touchHandle(int target, int current) {
    // A mishap, or the end, may have come since the finger went down.
    if (target == current || getTouchInValid()) return;
    // A tap two lanes away still moves by one: from lane 1 with target 3, next is 2.
    const int next = target > current ? current + 1 : current - 1;
    const auto direction = static_cast<float>(next - current);
    const bool offTheStreet = next < 1 || next > kLaneCount;
    if (offTheStreet && getLead()->isBoosted()) return;

    // Locks steering until the sequence ends, since a second relative move started midway would
    // leave the racer between lanes.
    setTouchInValid(true);
    if (!offTheStreet) getLead()->setOnTrack(next);
    getLead()->runAction(sequence(offTheStreet ? bumpAgainstEdge(direction) : changeLane(next, direction),
                                  call([this] { setTouchInValid(false); })));
}

TimedAction* P002Avoid::changeLane(int lane, float direction) {
    const Vec2 halfWay{0, direction * kLaneSpacing / 2};
    // The two halves of 65 add up to the lane spacing of 130. The drawing order changes between
    // them, the obstacles only on arrival.
    return sequence(moveBy(kHalfMoveSeconds, halfWay), call([this, lane] { roleChangeTrack(getLead(), lane, 1); }),
                    moveBy(kHalfMoveSeconds, halfWay), call([this] { changeRoleBuff(); }));
}

TimedAction* P002Avoid::bumpAgainstEdge(float direction) {
    constexpr float kWayToEdge = 50;
    const auto swerve = [](float dy) { return eased(Ease::BackInOut, moveBy(kHalfMoveSeconds, {0, dy})); };
    return sequence(swerve(direction * kWayToEdge), call([this] { getLead()->playRailingAnimation(); }),
                    swerve(-direction * kWayToEdge));
}

}  // namespace hollimo
