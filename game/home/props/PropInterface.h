#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "framework/Namespace.h"
#include "game/data/DScrollUtil.h"
#include "game/data/progress/DataUtil.h"

namespace engine {
class Node;
}

namespace hollimo {

class DScrollItem;
class KVBase;
class PropSkeleton;
class PropSprite;

/// A decoration that stands in a house, be it a picture or a skeleton. While it is dragged it is hidden, and a clone
/// that follows it shows it above everything else.
class PropInterface {
public:
    /// The kind that this prop is; null when its files can't be read.
    static PropInterface* createProp(int house, int prop);

    Node* nodeIns() const;
    KVBase* baseIns() const { return &m_base; }
    /// Null for the other kind.
    PropSprite* spriteIns();
    PropSkeleton* skeletonIns();
    bool isSprite() { return spriteIns() != nullptr; }
    static DScrollUtil* getScrollUitl() { return DScrollUtil::getInstance(); }
    static DataUtil* getDataUtil() { return DataUtil::getInstance(); }

    int getIndex() const { return m_index; }
    void setIndex(int prop) { m_index = prop; }
    int getHouseIndex() const { return m_houseIndex; }
    void setHouseIndex(int house) { m_houseIndex = house; }
    bool operator==(const PropInterface& other) const {
        return m_index == other.m_index && m_houseIndex == other.m_houseIndex;
    }

    /// The size of its icon in the item bar, and how far each neighbour there gives way to it.
    Size getItemSize() const { return m_itemSize; }
    void setItemSize(Size size) { m_itemSize = size; }
    float getFixMoveLength() const;
    /// The corners of its box in the world.
    Vec2 getMinWPos() const;
    Vec2 getMaxWPos() const;

    // Being dragged

    /// From the prop to the finger.
    Vec2 getTouchDistance() const { return m_touchDistance; }
    void setTouchDistance(Vec2 distance) { m_touchDistance = distance; }
    virtual void doTouchBegin() {}
    virtual void doTouchEnd() {}
    void dragClone(Node* parent);
    void removeDragClone();

    /// Flies to its saved place and is untouchable until it is there. False, and nothing happens, without one.
    bool touchEndBackToBeginPos();
    bool getRunBackToBeginPosAction() const { return m_runningBack; }
    void setRunBackToBeginPosAction(bool running) { m_runningBack = running; }

protected:
    explicit PropInterface(KVBase& base) : m_base(base) {}
    virtual ~PropInterface() = default;

    /// False for a house or a prop that doesn't exist.
    bool identify(int house, int prop);
    bool identify(const DScrollItem* item);

private:
    KVBase& m_base;
    int m_index = 0;
    int m_houseIndex = 0;
    Size m_itemSize;
    Vec2 m_touchDistance;
    bool m_runningBack = false;
    WeakPtr<Node> m_dragClone;
};

}  // namespace hollimo
