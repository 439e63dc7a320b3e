/*
 * Sets up a house's saved props in its prop layer and writes later changes back to the saved data.
 * Props enter m_props through createProp(), whether loaded or new, and their touches go to Room's
 * handlers. The list holds plain pointers to nodes that the layer keeps alive, so a prop has to
 * leave it before its node is destroyed.
 */
#include "game/home/house/RoomPropManager.h"

#include <algorithm>

#include "game/home/house/Room.h"
#include "game/home/props/PropSprite.h"

namespace hollimo {

bool RoomPropManager::init(Room* room) {
    return initManager(room) && room->getPropLayer();
}

void RoomPropManager::loadProp() {
    // A second load replaces the props instead of doubling them.
    removeProp();
    for (const PropStruct& saved : getPropData()->getOneHouseData(getHouseIndex())) {
        if (saved.getState() != ItemState::Show) continue;
        if (const PropInterface* prop =
                createProp(saved.getIndex(), saved.getZ(), keepInside({saved.getX(), saved.getY()}))) {
            prop->nodeIns()->setScale(saved.getS());
            prop->nodeIns()->setRotation(saved.getR());
        }
    }
}

void RoomPropManager::addNewProp(int index, Vec2 position) {
    // Closes gaps in the numbering first: z orders 2, 5 and 9 become 1, 2 and 3, and the new prop
    // gets 4. Without this, the prop at 9 would still cover it.
    sortZoder(nullptr);
    const int z = getNewPropZoder();
    getPropData()->showOneInHouse(getHouseIndex(), index, position, z);
    if (PropInterface* prop = createProp(index, z, position)) registerOneTouch(prop);
}

PropInterface* RoomPropManager::createProp(int index, int z, Vec2 position) {
    PropInterface* prop = PropInterface::createProp(getHouseIndex(), index);
    if (!prop) return nullptr;
    prop->nodeIns()->setPosition(position);
    doIns()->getPropLayer()->addChild(prop->nodeIns(), z);
    m_props.push_back(prop);
    return prop;
}

void RoomPropManager::registerAllTouch() {
    for (PropInterface* prop : m_props) registerOneTouch(prop);
}

void RoomPropManager::registerOneTouch(PropInterface* prop) {
    KVBase* base = prop->baseIns();
    base->noClickMoveEffect();
    base->setOnTouchAble(std::bind_front(&Room::onPropTouchAble, doIns()));
    base->setOnWillMoveTo(std::bind_front(&Room::onPropWillMoveTo, doIns()));
    base->setOnTouchEnded(std::bind_front(&Room::onPropTouchEnd, doIns()));
    if (PropSprite* picture = prop->spriteIns()) picture->utilInit();
}

void RoomPropManager::sortZoder(const PropInterface* top) {
    // Pairs compare the flag first, and false sorts before true, so `top` ends up last and the
    // rest keep their old order. Of props at 1, 2 and 3 with the first as `top`, that one gets 3
    // and the others 1 and 2. Null matches none.
    std::ranges::stable_sort(m_props, {}, [top](const PropInterface* prop) {
        return std::pair(prop == top, prop->nodeIns()->getLocalZOrder());
    });
    int z = 0;
    for (const PropInterface* prop : m_props) prop->nodeIns()->setLocalZOrder(++z);
}

// Only the saved place is held inside the house; the node itself isn't moved.
void RoomPropManager::saveProp(const PropInterface* prop) {
    const Node* node = prop->nodeIns();
    PropData* saved = getPropData();
    // One flush for all three, so that no half of a move is ever saved.
    saved->saveOnePos(getHouseIndex(), prop->getIndex(), keepInside(node->getPosition()), false);
    saved->saveOneRotation(getHouseIndex(), prop->getIndex(), node->getRotation(), false);
    saved->saveOneScale(getHouseIndex(), prop->getIndex(), node->getScale(), true);
}

Vec2 RoomPropManager::keepInside(Vec2 position) const {
    const Size house = doIns()->getContentSize();
    // In a house of 1000 by 600, (1040, -20) becomes (1000, 0).
    return {std::clamp(position.x, 0.F, house.width), std::clamp(position.y, 0.F, house.height)};
}

void RoomPropManager::backToScrollBar(const PropInterface* prop) {
    // Only the list forgets it; the node isn't taken out of the layer here.
    removeOne(prop);
    getPropData()->oneBackToBar(getHouseIndex(), prop->getIndex());
}

bool RoomPropManager::isAllPropInBeginPos() const {
    // True as well when there are no props.
    return std::ranges::none_of(m_props, &PropInterface::getRunBackToBeginPosAction);
}

void RoomPropManager::removeOne(const PropInterface* prop) {
    std::erase(m_props, prop);
}

void RoomPropManager::removeProp() {
    for (PropInterface* prop : m_props) {
        // Before the node goes, since removing that may destroy the prop.
        prop->removeDragClone();
        prop->nodeIns()->removeFromParent();
    }
    m_props.clear();
}

}  // namespace hollimo
