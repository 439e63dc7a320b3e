/*
 * Gives one row item its picture, its place while the row parts or closes up, and the card
 * animation of an invitation. Sideways moves start from a saved position, so repeating one doesn't
 * carry the item further. The card idles in a loop, lights up when a random timer runs out, and
 * returns to idling when that animation completes.
 */
#include "game/home/bar/DScrollItem.h"

#include "engine/core/Random.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "game/home/bar/DScrollLayer.h"
#include "game/shell/kit/YVParticle.h"

namespace hollimo {

bool DScrollItem::init(ItemType type, int house, int index, bool clone) {
    m_type = type;
    m_house = house;
    m_index = index;
    m_clone = clone;
    if (!initWithFile(DScrollUtil::getIconFilePath(type, house, index))) return false;
    // Comes after the icon is loaded, since the card is centred by the sprite's size.
    if (isTypeGift()) addCard();
    return true;
}

void DScrollItem::paperChange(int paper) {
    m_index = paper;
    loadSpriteTexture(DScrollUtil::getIconFilePath(m_type, m_house, m_index), false);
    // Needs the starting place, so it has to come before clearFromPos.
    setPosition(m_fromPos);
    setZoder(true);
    clearFromPos();
}

// Making room

float DScrollItem::getFixMoveLength() const {
    // Half a step, because the neighbours on both sides close the gap together. An 80 wide item
    // with a space of 60 gives 70 at full lift and 35 at half; dragging it downwards gives 0.
    return std::clamp(getLift(), 0.F, 1.F) * (getItemSizeWidth() + DScrollLayer::getSpace()) / 2;
}

void DScrollItem::setFixPos(const DScrollItem* neighbour) {
    // Counts from the neighbour's fixed position, not its shifted one, and needs the link to it
    // set already. To the right of a neighbour fixed at 380, both 80 wide, the result is 520.
    const float step = DScrollLayer::getSpace() + (getItemSizeWidth() + neighbour->getItemSizeWidth()) / 2;
    m_fixPos = {neighbour->m_fixPos.x + (neighbour == m_left ? step : -step), getPositionY()};
}

void DScrollItem::backToFixPos() {
    stopAllActions();
    setPosition(m_fixPos);
}

void DScrollItem::fixMove(const DScrollItem* held) {
    // The negative gap turns the move away from a prop into one towards the empty place.
    fixMove(held->m_fromPos.x, -held->getFixMoveLength());
}

Vec2 DScrollItem::getAfterPorpInPos(float propX) const {
    const float step = (getItemSizeWidth() + DScrollLayer::getSpace()) / 2;
    return m_fixPos + Vec2{propInMySide(propX) ? step : -step, 0};
}

// Calling for attention

void DScrollItem::addNewItemParticles() {
    constexpr int kParticleZ = 100;
    removeNewItemParticles();
    m_newItemParticle = YVParticle::add("particles/heart.plist", this, kParticleZ, getContentSize().center());
}

void DScrollItem::removeNewItemParticles() {
    if (m_newItemParticle) m_newItemParticle->removeFromParent();
    m_newItemParticle.reset();
}

void DScrollItem::addCard() {
    m_card = KVSkeletonAnimation::createWithFile(m_giftSkeletonFilePath);
    m_card->setSkin("invitation" + to1Number(m_index));
    m_card->setPosition(getContentSize().center());
    m_card->setCompleteListener([this](int track, int) { onGiftSkeletonComplete(track); });
    addChild(m_card);
    restCard();
}

void DScrollItem::restCard() {
    m_card->playAnimation(m_giftStrIdle, true);
    resetPlayLightTime();
    setUpdatePlayLightOpen(true);
}

void DScrollItem::resetPlayLightTime() {
    constexpr float kShortestRest = 3, kLongestRest = 8;
    m_playLightTime = randomFloat(kShortestRest, kLongestRest);
}

void DScrollItem::setUpdatePlayLightOpen(bool open) {
    constexpr char kTimer[] = "updatePlayLight";
    if (open) {
        schedule(kTimer, [this](float seconds) { updatePlayLight(seconds); });
    } else {
        unschedule(kTimer);
    }
}

void DScrollItem::updatePlayLight(float seconds) {
    m_playLightTime -= seconds;
    if (m_playLightTime > 0) return;
    // Stopped before the card lights up; restCard starts it again with a new random time.
    setUpdatePlayLightOpen(false);
    playGiftSkeletonJumpAnimaiton();
}

void DScrollItem::playGiftSkeletonJumpAnimaiton() {
    if (!m_card || m_card->getPlayingAnimationName() == m_giftStrJump) return;
    m_card->stopAllAnimation();
    m_card->playAnimation(m_giftStrJump);
}

void DScrollItem::onGiftSkeletonComplete(int track) {
    if (m_card->getAnimationName(track) == m_giftStrJump) restCard();
}

}  // namespace hollimo
