#include "game/home/props/PropInterface.h"

#include "game/data/progress/PropData.h"
#include "game/home/bar/DScrollLayer.h"
#include "game/home/props/PropSkeleton.h"
#include "game/home/props/PropSprite.h"
#include "game/shell/kit/InteractiveAnimation.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {

PropInterface* PropInterface::createProp(int house, int prop) {
    if (prop == DScrollUtil::kSoundBoxProp) return create<PropSkeleton>(house, prop);
    return create<PropSprite>(house, prop);
}

bool PropInterface::identify(int house, int prop) {
    if (!GameUtil::isUsefulHouseNumber(house) || !DataUtil::isUsefulPropNumber(prop)) return false;
    m_houseIndex = house;
    m_index = prop;
    // The icon is made just to be measured. Without one the size stays as it was, and the prop
    // still counts as identified.
    if (const auto* icon = create<DScrollItem>(DScrollUtil::ItemType::Prop, house, prop, false)) {
        m_itemSize = icon->getItemSize();
    }
    return true;
}

bool PropInterface::identify(const DScrollItem* item) {
    return item && identify(item->getHouseIndex(), item->getItemIndex());
}

Node* PropInterface::nodeIns() const {
    return m_base.nodeInstance();
}

PropSprite* PropInterface::spriteIns() {
    return dynamic_cast<PropSprite*>(this);
}

PropSkeleton* PropInterface::skeletonIns() {
    return dynamic_cast<PropSkeleton*>(this);
}

// Half an icon and half a gap: with an icon 100 wide and a gap of 20 this is 60, so two neighbours
// that each move 60 apart open 120, enough for the icon and one gap.
float PropInterface::getFixMoveLength() const {
    return (m_itemSize.width + DScrollLayer::getSpace()) / 2;
}

Vec2 PropInterface::getMinWPos() const {
    return YVNode::get_lim_world_pos(nodeIns(), false);
}

Vec2 PropInterface::getMaxWPos() const {
    return YVNode::get_lim_world_pos(nodeIns(), true);
}

void PropInterface::dragClone(Node* parent) {
    // Drops the clone of an earlier drag, whose pointer would otherwise be overwritten while it
    // stayed on the screen.
    removeDragClone();
    const PropInterface* clone = createProp(m_houseIndex, m_index);
    if (!clone || !parent) return;
    m_dragClone = clone->nodeIns();
    parent->addChild(m_dragClone);
    // Following begins with the next frame, and this one must already look right.
    clone->baseIns()->setPositionFromNode(nodeIns());
    m_dragClone->setScaleXY(nodeIns()->getScaleXY());
    m_dragClone->setRotation(nodeIns()->getRotation());
    clone->baseIns()->followNode(nodeIns(), {}, true, true);
}

void PropInterface::removeDragClone() {
    if (m_dragClone) m_dragClone->removeFromParent();
    m_dragClone.reset();
}

bool PropInterface::touchEndBackToBeginPos() {
    constexpr float kFlightTime = 0.1F;
    // Looked up before anything is changed, so that a prop without a record keeps its touch, its
    // actions and its clone.
    const PropStruct* record = PropData::getInstance()->getOneHouseOneData(m_houseIndex, m_index);
    if (!record) return false;

    m_runningBack = true;
    m_base.setEnabled(false, true);
    // An action that is still running, such as a bounce, must not work against the flight.
    nodeIns()->stopAllActions();
    InteractiveAnimation::move(nodeIns(), ZVAniTypeMove::Quick, {record->getX(), record->getY()}, 0, kFlightTime, {}, 1,
                               {}, [this] {
                                   m_base.setEnabled(true, true);
                                   m_runningBack = false;
                                   removeDragClone();
                                   nodeIns()->setVisible(true);
                               });
    return true;
}

}  // namespace hollimo
