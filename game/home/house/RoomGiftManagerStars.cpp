// A gift's stars: they jump out of the box, lie on the floor until they are collected, and fly to the level button.
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/nodes/KVSprite.h"
#include "framework/platform/KVUtils.h"
#include "game/data/progress/GameData.h"
#include "game/data/progress/RoleLevelData.h"
#include "game/home/house/Room.h"
#include "game/home/house/RoomGiftManager.h"
#include "game/home/page/P032Sound.h"
#include "game/shell/kit/InteractiveAnimation.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

// celebrate() starts it and onStarComplete() recognizes it by this name; when it ends, the star
// flies off.
constexpr char kCollectAnimation[] = "aniGet";

/// The stars land side by side to the right of the box; those for which there is no room, anywhere among them.
float getLandingX(int index, float boxX, float starWidth, float screenRight) {
    constexpr float kClearance = 50, kGap = 10;
    // With the box at 400, a star 90 wide and the screen's edge at 1000, space is 550, first is
    // 495 and slots is 550 / 100 = 5. Star 2 then lands at 495 + 200 = 695.
    const float space = screenRight - boxX - kClearance;
    const float first = boxX + kClearance + starWidth / 2;
    const int slots = static_cast<int>(space / (starWidth + kGap));
    // Not even one fits beside the box, so they line up leftwards from the screen's edge: at 955,
    // then 855, for the same star and edge.
    if (slots < 1) return screenRight - starWidth / 2 - static_cast<float>(index) * (starWidth + kGap);
    if (index < slots) return first + static_cast<float>(index) * (starWidth + kGap);
    // The max covers a narrow space: 110 has one slot for a star 90 wide, but 110 - 135 is
    // negative, so the extra stars land on the first.
    return first + static_cast<float>(KVUtils::randomInt(std::max(0, static_cast<int>(space - 1.5F * starWidth))));
}

}  // namespace

// Dropping

int RoomGiftManager::getStarNumber() const {
    const GiftData* gifts = getGiftData();
    const int house = getHouseIndex();
    // The first three plays of the gift's game have fixed rewards; every other count, zero
    // included, gives the gift's level.
    switch (GameData::getInstance()->getGamePlayTimes(house, gifts->getGiftGame(house))) {
        case 1: return 2;
        case 2: return 3;
        case 3: return 5;
        default: return gifts->getGiftLevel(house);
    }
}

void RoomGiftManager::showGiftStar() {
    // Stars of an earlier drop go first, so that m_stars holds only the new ones.
    clearAll();
    // Asked once, so that the number reserved and the number dropped agree.
    const int count = getStarNumber();
    // The flush that empties the box saves these too, so none is lost if the game ends while they lie about.
    RoleLevelData::getInstance()->reserveOneHouseNumber(getHouseIndex(), count);
    for (int index = 0; index < count; ++index) starDropAction(addStar(), index, index == count - 1);
    // Without stars there is no last one to report its landing, so the end is reported here.
    if (count < 1 && m_dropFinishSelector) m_dropFinishSelector();
}

RoomGiftManager::Star* RoomGiftManager::addStar() {
    Star* star = Star::createWithFile(RoomUtil::kStarSkeleton);
    star->setName("star");
    setState(star, StarState::Lying);
    // Stays untouchable until registerTouch().
    star->setEnabled(false, true);
    star->noClickMoveEffect();
    star->setMoveAble(true);
    star->setHorizontalMove(false);
    star->setVerticalMove(false);
    // The star keeps these listeners itself, so they hold it as a plain pointer; a RefPtr in them
    // would keep the star alive through itself.
    star->setOnTouchAble([this, star](Node*, KVTouchEvent*) { return onStarTouchAble(star); });
    star->setCompleteListener([this, star](int track, int) { onStarComplete(track, star); });
    m_posLayer->addChild(star, getRoomUtil()->getStarInPosLayerZoder());
    // Only after addChild(), since a world position can be converted only with the parent known.
    star->setPositionWorld(getGiftWPos());
    m_stars.emplace_back(star);
    return star;
}

void RoomGiftManager::starDropAction(Star* star, int index, bool last) {
    constexpr float kInterval = 0.15F, kJumpTime = 1.5F, kJumpHeight = 100, kFloorY = 150;
    // Poses the skeleton without advancing time, so that the bounding box measured below is that
    // of the posed star.
    star->update(0);
    const Rect screen = View::instance().getVisibleRect();
    const float screenRight = m_posLayer->convertToNodeSpace(screen.origin).x + screen.size.width;
    // The star still sits at the box, so its own x serves as the box's.
    const float x = getLandingX(index, star->getPositionX(), star->getBoundingBox().size.width, screenRight);

    const auto land = [this, star, last] {
        star->saveCurrentProperties();
        InteractiveAnimation::tipRepeat(star, ZVAniTypeTip::Pulse);
        if (last && m_dropFinishSelector) m_dropFinishSelector();
    };
    star->stopAllActions();
    // All jumps take equally long, so the highest index lands last: the fifth star waits 4 * 0.15
    // = 0.6 seconds and lands at 2.1.
    star->runAction(sequence(delay(kInterval * static_cast<float>(index)),
                             jumpTo(kJumpTime, {x, kFloorY}, kJumpHeight, 1), call(land)));
}

// Collecting

void RoomGiftManager::addTouchLayer() {
    auto* layer = create<KVLayer>();
    layer->setContentSize(m_posLayer->getContentSize());
    // Lets a touch go on to the stars and whatever else is below, as this layer covers the whole
    // position layer.
    layer->setTouchSwallowsTouches(false);
    layer->setOnTouchAble([this](Node*, KVTouchEvent* event) { return onLayerTouchAble(event); });
    layer->setOnWillMoveTo([this](Node*, KVTouchEvent* event) { return onLayerWillMoveTo(event); });
    m_posLayer->addChild(layer, getRoomUtil()->getTouchLayerForStarInPosLayerZoder());
}

void RoomGiftManager::registerTouch() {
    for (Star* star : m_stars) star->setEnabled(true, true);
}

bool RoomGiftManager::onLayerTouchAble(const KVTouchEvent* event) {
    if (!doIns()->getTouchOn()) return false;
    touchLayerTriggerTouchStar(event);
    return true;
}

// Collects whatever star the moving finger is over; the layer itself is refused the move.
bool RoomGiftManager::onLayerWillMoveTo(const KVTouchEvent* event) {
    touchLayerTriggerTouchStar(event);
    return false;
}

void RoomGiftManager::touchLayerTriggerTouchStar(const KVTouchEvent* event) {
    for (Star* star : m_stars) {
        // The enabled check leaves out stars that are still dropping and those already picked up.
        if (star->isEnabled() && star->getContentRectInWorld().contains(event->touch.location)) onStarTouchAble(star);
    }
}

bool RoomGiftManager::onStarTouchAble(Star* star) {
    // One touch can reach a star both directly and through the touch layer. The state lets only
    // the first of them collect it.
    if (!isIn(StarState::Lying, star)) return false;
    pickUp(star, StarState::Touched);
    celebrate(star);
    P032Sound::getInstance()->play(UtilSoundKey::m_common005);
    return true;
}

void RoomGiftManager::autoGetStar() {
    constexpr float kInterval = 0.1F;
    float wait = 0;
    // Latest star first. Each is picked up at once and only its animation waits, so a touch can't
    // collect it in between. Three lying stars start after 0, 0.1 and 0.2 seconds; those skipped
    // add no wait.
    for (auto next = m_stars.rbegin(); next != m_stars.rend(); ++next) {
        Star* star = *next;
        if (!isIn(StarState::Lying, star)) continue;
        pickUp(star, StarState::Called);
        star->runAction(after(wait, [this, star] { celebrate(star); }));
        wait += kInterval;
    }
}

void RoomGiftManager::pickUp(Star* star, StarState state) {
    // Also ends a jump that is under way, and with it the call in land() that reports the last
    // landing.
    star->stopAllActions();
    star->setEnabled(false, true);
    setState(star, state);
}

void RoomGiftManager::celebrate(Star* star) {
    // A star whose skeleton is damaged still counts.
    if (!star->playAnimation(kCollectAnimation)) flyToHead(star);
}

void RoomGiftManager::onStarComplete(int track, Star* star) {
    if (star->getAnimationName(track) == kCollectAnimation) flyToHead(star);
}

void RoomGiftManager::flyToHead(Star* star) {
    constexpr float kFlightTime = 0.5F;
    constexpr int kAboveLevelButton = 10;
    // The finger may still be on the star as it leaves.
    star->cancelThisTouch();
    // Without a head to fly to, the star stays in place but still arrives, and so is still
    // counted.
    Vec2 goal = star->getPosition();
    if (const Node* head = doIns()->getUIHeadSprite()) {
        // In the UI layer it can fly above the level button. The goal is worked out after this
        // step, because the same world point has other coordinates under the new parent.
        YVNode::change_parent_without_move(star, doIns()->getUILayer());
        star->setLocalZOrder(doIns()->getLvLayer()->getLocalZOrder() + kAboveLevelButton);
        goal = YVNode::world_to_node(star, YVNode::world_pos_by_percentage(head, 0.5F, 0.5F), false);
    }
    InteractiveAnimation::move(star, ZVAniTypeMove::Plain, goal, 0, kFlightTime, {}, 1, {},
                               [this, star] { arriveAtHead(star); });
}

void RoomGiftManager::arriveAtHead(Star* star) {
    constexpr int kQuietMilliseconds = 100;
    // Stars that arrive close together share one sound instead of piling up several.
    if (KVUtils::canClick("star_move_to_head_voice", kQuietMilliseconds)) {
        P032Sound::getInstance()->play(UtilSoundKey::m_common004);
    }
    // Set before the message goes out, so that a receiver that calls leaveRoomFinish() finds this
    // star among the arrived. Hidden only, it stays in m_stars until then.
    setState(star, StarState::Arrived);
    InteractiveAnimation::hideNotCleanUp(star, ZVAniTypeHide::GrowOut);
    doIns()->sendMessageToIns(MainUtilEvent::StarArrived);
}

// Leaving

bool RoomGiftManager::leaveRoomFinish() {
    const auto hasArrived = [](const Star* star) { return isIn(StarState::Arrived, star); };
    // Nodes leave the scene first, while m_stars still holds them; the erase then lets them go.
    // With three of five arrived, two remain and the result is false.
    for (Star* star : m_stars) {
        if (hasArrived(star)) star->removeFromParent();
    }
    std::erase_if(m_stars, hasArrived);
    return m_stars.empty();
}

void RoomGiftManager::clearAll() {
    // Works for stars in either layer, lying or flying. Their number was reserved when they
    // dropped, not on arrival.
    for (Star* star : m_stars) star->removeFromParent();
    m_stars.clear();
}

}  // namespace hollimo
