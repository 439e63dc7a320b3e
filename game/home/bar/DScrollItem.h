#pragma once

#include "framework/nodes/KVSprite.h"
#include "game/data/DScrollUtil.h"

namespace hollimo {

class KVSkeletonAnimation;

/// One link in the chain of the item bar: an invitation, a star item, a wallpaper or a prop.
class DScrollItem : public KVSprite, public ToNumberComplete {
public:
    using ItemType = DScrollUtil::ItemType;

    static constexpr const char* m_giftSkeletonFilePath = "game/skeleton/p032/invitation1-6/invitation";
    static constexpr const char* m_giftStrIdle = "aniIdle";
    static constexpr const char* m_giftStrJump = "aniLight";

    /// `index` is the number of the game, the wallpaper or the prop. False when the icon can't be read.
    bool init(ItemType type, int house, int index, bool clone);

    // What it is

    ItemType getItemType() const { return m_type; }
    bool isTypeGift() const { return m_type == ItemType::Gift; }
    bool isTypeStar() const { return m_type == ItemType::Star; }
    bool isTypePaper() const { return m_type == ItemType::Paper; }
    bool isTypeProp() const { return m_type == ItemType::Prop; }
    int getHouseIndex() const { return m_house; }
    int getItemIndex() const { return m_index; }
    /// Whether it was only made to fill the row.
    bool isClone() const { return m_clone; }
    bool isSame(const DScrollItem* other) const {
        return other && m_type == other->m_type && m_index == other->m_index;
    }
    bool canClone() const { return isTypeGift() || isTypeStar(); }
    bool canDrag() const { return isTypePaper() || isTypeProp(); }
    /// Becomes that wallpaper, back at the place from which it was taken.
    void paperChange(int paper);

    // Where it is

    DScrollItem* getLeft() const { return m_left; }
    DScrollItem* getRight() const { return m_right; }
    void setLeft(DScrollItem* item) { m_left = item; }
    void setRight(DScrollItem* item) { m_right = item; }

    Size getItemSize() const { return getContentSize(); }
    float getItemSizeWidth() const { return getContentSize().width; }
    float getPosXLeft() const { return getPositionX() - getItemSizeWidth() / 2; }
    float getPosXRight() const { return getPositionX() + getItemSizeWidth() / 2; }
    void setPosXByLeft(float x) { setPositionX(x + getItemSizeWidth() / 2); }
    void setPosXByRight(float x) { setPositionX(x - getItemSizeWidth() / 2); }

    static constexpr int getNormalZoder() { return 5; }
    /// An item that is held lies above the normal ones.
    void setZoder(bool normal) { setLocalZOrder(normal ? getNormalZoder() : kHeldZ); }

    // Being pulled out of the row

    Vec2 getFromPos() const { return m_fromPos; }
    void setFromPos(Vec2 position) { m_fromPos = position; }
    void clearFromPos() { m_fromPos = {}; }
    /// From the item to the finger.
    Vec2 getDragDis() const { return m_dragDis; }
    void setDragDis(Vec2 distance) { m_dragDis = distance; }
    void clearDragDis() { m_dragDis = {}; }
    /// Whether it has been lifted by more than its height.
    bool isOutSideToBar() const { return getLift() > 1; }
    /// How far each of its neighbours has moved up by now.
    float getFixMoveLength() const;

    // Giving way to another. The fixed position is where it stood before.

    void fixPos() { m_fixPos = getPosition(); }
    Vec2 getFixPos() const { return m_fixPos; }
    /// For a newcomer at an end of the row: one step from its neighbour's.
    void setFixPos(const DScrollItem* neighbour);
    void clearFixPos() { m_fixPos = {}; }
    void backToFixPos();
    /// Moves towards the gap that the held item leaves.
    void fixMove(const DScrollItem* held);
    /// Moves away from a prop whose middle is at that x of the row.
    void fixMove(float propX, float gap) { setPositionX(m_fixPos.x + (propInMySide(propX) ? -gap : gap)); }
    /// Whether the prop comes in on this item's right.
    bool propInMySide(float propX) const { return propX >= m_fixPos.x; }
    /// Makes all the room that the prop needs.
    void propInMove(float propX, float half) { fixMove(propX, half); }
    /// Where the prop's item will stand, next to this one.
    Vec2 getAfterPorpInPos(float propX) const;

    // Calling for attention

    void addNewItemParticles();
    void removeNewItemParticles();
    /// Lights an invitation's card up, as it does by itself every few seconds.
    void playGiftSkeletonJumpAnimaiton();

private:
    static constexpr int kHeldZ = 10;

    /// How far it has been lifted, in its own heights.
    float getLift() const { return (getPositionY() - m_fromPos.y) / getItemSize().height; }

    void addCard();
    void restCard();
    void resetPlayLightTime();
    void setUpdatePlayLightOpen(bool open);
    void updatePlayLight(float seconds);
    void onGiftSkeletonComplete(int track);

    ItemType m_type = ItemType::Gift;
    int m_house = 0;
    int m_index = 0;
    bool m_clone = false;

    /// The row owns its items and keeps their links true.
    DScrollItem* m_left = nullptr;
    DScrollItem* m_right = nullptr;
    Vec2 m_fromPos, m_dragDis, m_fixPos;

    WeakPtr<Node> m_newItemParticle;
    RefPtr<KVSkeletonAnimation> m_card;
    float m_playLightTime = 0;
};

}  // namespace hollimo
