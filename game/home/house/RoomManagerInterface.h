#pragma once

#include "game/data/GameUtil.h"
#include "game/data/ToNumberComplete.h"
#include "game/home/house/RoomUtil.h"

namespace hollimo {

class KVLayerJson;
class Room;

/// What the five managers of a house have in common. Each is also a node, and a hidden child of its house.
class RoomManagerInterface : public ToNumberComplete {
public:
    /// Around the drawing of the house's snapshot.
    virtual void beforeMakeHouseTexture() {}
    virtual void afterMakeHouseTexture() {}
    /// The house has been left: remove what only an open house has.
    virtual void clearAll() {}
    virtual void openSound() {}

    Room* doIns() const { return m_room; }
    /// Null and 0 without a house.
    KVLayerJson* getJson() const;
    int getHouseIndex() const;
    static RoomUtil* getRoomUtil() { return RoomUtil::getInstance(); }
    static GameUtil* getGameUtil() { return GameUtil::getInstance(); }

protected:
    virtual ~RoomManagerInterface() = default;

    /// False for null.
    bool initManager(Room* room);

private:
    Room* m_room = nullptr;
};

}  // namespace hollimo
