/*
 * Creates a house's role, sets it down in the position layer and hands its touches to Room.
 * doRoleTouchEnd() saves the place that getStartPosition() reads when the role is next created.
 * The sound methods use m_role directly, so init() must have succeeded before them.
 */
#include "game/home/house/RoomRoleManager.h"

#include "game/home/house/Room.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/role/Role.h"

namespace hollimo {

bool RoomRoleManager::init(Room* room) {
    if (!initManager(room) || !room->getPosLayer()) return false;
    m_role = create<Role>(getHouseIndex(), true);
    if (!m_role) return false;
    m_role->setScale(RoomUtil::kRoleScale);
    m_role->setPosition(getStartPosition());
    room->getPosLayer()->addChild(m_role, getRoomUtil()->getRoleInPosLayerZoder());

    m_role->noClickMoveEffect();
    m_role->setOnTouchAble(std::bind_front(&Room::onRoleTouchAble, room));
    m_role->setOnWillMoveTo(std::bind_front(&Room::onRoleWillMoveTo, room));
    m_role->setOnTouchEnded(std::bind_front(&Room::onRoleTouchEnd, room));
    m_role->setMainLoop(Role::kHouseLoop, true);
    return true;
}

Vec2 RoomRoleManager::getStartPosition() const {
    const RolePositionData* saved = getPositionData();
    // A saved place wins over the layout's "rolePos" node; with neither, the role starts at (0,
    // 0).
    if (saved->getOneHouseUseful(getHouseIndex())) return saved->getOneHousePosition(getHouseIndex());
    const Node* place = YVGet::node("rolePos", doIns()->getPosLayer());
    return place ? place->getPosition() : Vec2{};
}

void RoomRoleManager::openSound() {
    m_role->doSound()->openSound();
    m_role->doSound()->setMainLoopOpen(true);
}

void RoomRoleManager::closeSound() {
    m_role->doSound()->closeSound();
}

void RoomRoleManager::doRoleTouchEnd() {
    // Relative to the position layer, just as init() sets it, so the value can be used again
    // unconverted.
    getPositionData()->setOneHousePosition(getHouseIndex(), m_role->getPosition());
}

}  // namespace hollimo
