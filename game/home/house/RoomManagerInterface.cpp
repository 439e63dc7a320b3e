/*
 * Keeps a manager's plain, non-owning pointer to its house. initManager() must come first, since
 * doIns() returns the pointer as it is.
 */
#include "game/home/house/RoomManagerInterface.h"

#include "game/home/house/Room.h"

namespace hollimo {

bool RoomManagerInterface::initManager(Room* room) {
    m_room = room;
    return room != nullptr;
}

KVLayerJson* RoomManagerInterface::getJson() const {
    return m_room ? m_room->getJson() : nullptr;
}

int RoomManagerInterface::getHouseIndex() const {
    return m_room ? m_room->getIndex() : 0;
}

}  // namespace hollimo
