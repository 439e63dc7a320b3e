// One turn of the photo stage: items fly into the bar, three are marked, and the child drags them into the photo.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVScrollLayer.h"
#include "framework/nodes/KVSprite.h"
#include "game/data/Chance.h"
#include "game/data/Common.h"
#include "game/minigames/p003/P003.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

constexpr int kRestingZ = 10;
constexpr int kDraggedZ = 11;
constexpr float kStagger = 0.1F;
constexpr float kFlightTime = 0.5F;

KVSprite* itemBehind(const KVSprite* copy) {
    return static_cast<KVSprite*>(copy->getUserRef());
}

/// A dozen items share the bar, so there each is shown no larger than this; in the hand it has its size in the photo.
float scaleInBar(const Node* copy) {
    constexpr float kLongestSide = 116;
    const Size size = copy->getContentSize();
    return std::min(1.0F, kLongestSide / std::max({size.width, size.height, 1.0F}));
}

bool covers(const Node* node, Vec2 pointInNode) {
    return Rect({}, node->getContentSize()).contains(pointInNode);
}

/// Thin glasses and small hats are shown too narrow for a small finger, so each is grabbed by a box at least this
/// wide in the bar, centred on its picture; in its own space, at its scale in the bar.
Rect gripIn(const Node* copy, float scale) {
    constexpr float kFingerWidth = 80;
    const Size size = copy->getContentSize();
    const float least = kFingerWidth / scale;
    const Size grip{std::max(size.width, least), std::max(size.height, least)};
    return {(size.width - grip.width) / 2, (size.height - grip.height) / 2, grip.width, grip.height};
}

/// Above the other copies that rest in the bar, so that it needn't be dug out.
void bringToTop(Node* copy) {
    const int z = copy->getLocalZOrder();
    copy->setLocalZOrder(kDraggedZ);
    copy->setLocalZOrder(z);
}

/// Shows the item as faint as the layout has it, and restless.
void markAsWanted(KVSprite* item, float wait) {
    const auto wobble = [item] {
        const auto by = [](float height) { return moveBy(0.1F, {0, height}); };
        item->runAction(repeatForever(sequence(by(5), by(-5), by(-5), by(5))));
    };
    item->setVisible(true);
    item->setOpacity(0);
    item->runAction(sequence(delay(wait), fadeTo(0.2F, item->getSavedOpacity()), call(wobble)));
}

}  // namespace

// The bar

void P003::showItems() {
    if (isTimeUp()) return;
    float wait = 0;
    for (Node* item : m_stock.drawTurn()) {
        offer(static_cast<KVSprite*>(item), wait);
        wait += kStagger;
    }
    runAction(after(wait - kStagger + kFlightTime, [this] { chooseTargetItems(); }), kArrivalTag);
    Common::sound.play("P003:itemIn");
}

void P003::offer(KVSprite* item, float wait) {
    constexpr int kMostTilt = 60;
    auto* copy = static_cast<KVSprite*>(item->cloneToNode(m_barPanel, kRestingZ, false, false));
    copy->setUserRef(item);
    copy->noClickMoveEffect();
    copy->setOnTouchAble(std::bind_front(&P003::onItemTouchAble, this));
    copy->setOnWillMoveTo(std::bind_front(&P003::onItemWillMoveTo, this));
    copy->setOnTouchEnded(std::bind_front(&P003::onItemTouchEnd, this));

    copy->setSavedPosition(randomPosPropBarPanel());
    copy->setPosition(m_startPosition);
    copy->setSavedScale(scaleInBar(copy));
    copy->setScale(copy->getSavedScale());
    copy->setCustomizeTouchRect(gripIn(copy, copy->getSavedScale()));
    copy->setOpacity(255);
    copy->setVisible(true);
    copy->setRotation(static_cast<float>(randomBetween(-kMostTilt, kMostTilt)));
    // Caught in flight, it would take a place outside the bar for its home.
    copy->setEnabled(false);
    copy->runAction(sequence(delay(wait), eased(Ease::BackOut, moveTo(kFlightTime, copy->getSavedPosition())),
                             call([copy] { copy->setEnabled(true); })));
    m_offered[item->getTag()].push_back(copy);
}

/// As far from the other copies as can be found, asking for less and less.
Vec2 P003::randomPosPropBarPanel() const {
    constexpr int kRounds = 20, kTriesPerRound = 10;
    constexpr float kFirstDistance = 100, kConcession = 5;
    const Size size = m_barPanel->getContentSize();
    Vec2 candidate;
    for (int tried = 0; tried < kRounds * kTriesPerRound; ++tried) {
        const int round = tried / kTriesPerRound;
        candidate = {randomFloat(0, size.width), randomFloat(0, size.height)};
        if (isReachExpect(candidate, kFirstDistance - kConcession * static_cast<float>(round))) break;
    }
    return candidate;
}

bool P003::isReachExpect(Vec2 candidate, float distance) const {
    const auto isTooNear = [=](const KVSprite* copy) {
        return copy->getSavedPosition().distance(candidate) < distance;
    };
    return std::ranges::none_of(m_offered, [&](const auto& copies) { return std::ranges::any_of(copies, isTooNear); });
}

/// From the groups that crowd the bar most.
void P003::chooseTargetItems() {
    auto groups = m_offered;
    std::ranges::stable_sort(groups, std::greater(), [](const auto& copies) { return copies.size(); });
    for (size_t i = 0; i < ItemStock::kItemsPerPhoto && !groups[i].empty(); ++i) {
        KVSprite* copy = m_targets.emplace_back(pickOne(groups[i]));
        m_targetItems.insert(itemBehind(copy));
        bringToTop(copy);
        markAsWanted(itemBehind(copy), static_cast<float>(i) * kStagger);
    }
    (this->*m_tip)(false);
}

/// Near the copy but on another one's picture, which the child sees under the finger and means.
bool P003::isOnlyNear(const KVSprite* copy, Vec2 touch) const {
    const auto isUnder = [touch](const KVSprite* other) { return covers(other, other->convertToNodeSpace(touch)); };
    const auto isOtherUnder = [&](const KVSprite* other) {
        return other != copy && other->isEnabled() && isUnder(other);
    };
    if (isUnder(copy)) return false;
    return std::ranges::any_of(m_offered,
                               [&](const auto& copies) { return std::ranges::any_of(copies, isOtherUnder); });
}

bool P003::isTarget(const Node* copy) const {
    return std::ranges::count(m_targets, copy) > 0;
}

// Hints

void P003::tipRandomItem(bool /*delayed*/) {
    delayHint(&P003::shakeTip);
}

void P003::tipRandomItemFirstPlay(bool delayed) {
    delayed ? delayHint(&P003::fingerTip) : fingerTip();
}

void P003::delayHint(void (P003::*hint)()) {
    constexpr float kPatience = 5;
    stopAllActionsByTag(kDelayedHintTag);
    runAction(after(kPatience, std::bind_front(hint, this)), kDelayedHintTag);
}

void P003::shakeTip() {
    if (m_targets.empty() || m_dragged) return;
    const auto turn = [](float degrees) { return rotateBy(0.06F, degrees); };
    TimedAction* shake = repeat(sequence(turn(-8), turn(-8), turn(8), turn(8)), 4);
    pickOne(m_targets)->runAction(repeatForever(sequence(turn(8), shake, turn(-8), delay(5))));
}

void P003::fingerTip() {
    if (m_targets.empty() || m_dragged) return;
    const KVSprite* copy = pickOne(m_targets);
    KVSkeletonAnimation* finger = getTipFinger();
    finger->stopAllActions();
    finger->runAction(repeatForever(
        sequence(place(copy->getPositionWorld()), call([finger] { finger->setToSetupPose(); }), fadeIn(0.5F),
                 call([finger] { finger->playAnimation("aniTap01"); }), delay(0.5F),
                 moveTo(1.5F, YVNode::saved_pos_world(itemBehind(copy))), delay(0.5F), fadeOut(0.5F), delay(0.5F))));
}

void P003::stopTip() {
    m_dragged->stopAllActions();
}

void P003::stopTipFirstPlay() {
    getTipFinger()->stopAllActions();
    getTipFinger()->runAction(fadeOut(0.15F));
}

// Dragging

bool P003::onItemTouchAble(Node* node, KVTouchEvent* event) {
    // A copy that was under way when the time ran out has enabled itself on arrival.
    if (!m_barPanel->isEnabled()) return false;
    auto* copy = static_cast<KVSprite*>(node);
    if (isOnlyNear(copy, event->touch.location)) return false;
    m_dragged = copy;
    (this->*m_stopTip)();
    stopAllActionsByTag(kDelayedHintTag);

    copy->setLocalZOrder(kDraggedZ);
    copy->saveCurrentPosition();
    copy->runAction(spawn(moveTo(0.1F, event->position), scaleTo(0.1F, 1)));
    Common::sound.play("common:009");
    return true;
}

bool P003::onItemWillMoveTo(Node* node, KVTouchEvent* event) {
    constexpr float kSnapDistance = 80;
    if (!isTarget(node)) return true;
    auto* copy = static_cast<KVSprite*>(node);
    const Vec2 place = m_barPanel->convertToNodeSpace(YVNode::saved_pos_world(itemBehind(copy)));
    if (event->position.distance(place) < kSnapDistance) snapIntoPlace(copy, place);
    return true;
}

void P003::snapIntoPlace(KVSprite* copy, Vec2 place) {
    constexpr float kSnapTime = 0.2F;
    m_canEndPhoto = false;
    ++m_copiesLanding;
    m_dragged = nullptr;

    itemBehind(copy)->stopAllActions();
    itemBehind(copy)->restoreSavedPosition(0.05F);
    copy->cancelThisTouch();
    copy->setEnabled(false);
    copy->stopAllActions();
    copy->runAction(sequence(spawn(moveTo(kSnapTime, place), rotateTo(kSnapTime, 0), scaleTo(kSnapTime, 1)),
                             call([this, copy] { finishPlacing(copy); })));
}

void P003::finishPlacing(KVSprite* copy) {
    KVSprite* item = itemBehind(copy);
    m_stock.putBack(item);
    std::erase(m_offered[item->getTag()], copy);
    std::erase(m_targets, copy);
    copy->removeFromParent();
    --m_copiesLanding;

    item->setOpacity(255);
    KVUtils::playParticle("particles/correct05.plist", getLayout(), kEffectZ, true, false, item->getPositionWorld());
    Common::sound.play("P003:set");

    if (m_targets.empty()) return flash();
    m_canEndPhoto = m_copiesLanding == 0;
    (this->*m_tip)(true);
}

void P003::onItemTouchEnd(Node* node, KVTouchEvent* /*event*/) {
    auto* copy = static_cast<KVSprite*>(node);
    copy->stopAllActions();
    copy->setLocalZOrder(kRestingZ);
    copy->restoreSavedScale(0.1F);
    if (covers(m_barPanel, copy->getPosition())) {
        copy->saveCurrentPosition();
    } else {
        const bool isOnPhoto = covers(m_giraffePhoto, copy->getPositionInNode(m_giraffePhoto));
        if (isOnPhoto && !isTarget(copy)) Common::sound.play("P003:wrong");
        copy->setEnabled(false);
        copy->restoreSavedPosition(0.2F, false, true, false);
    }
    m_dragged = nullptr;
    (this->*m_tip)(true);
}

}  // namespace hollimo
