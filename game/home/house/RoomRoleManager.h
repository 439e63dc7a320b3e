#pragma once

#include "engine/scene/Node.h"
#include "game/data/progress/RolePositionData.h"
#include "game/home/house/RoomManagerInterface.h"

namespace hollimo {

class Role;

/// The performer who lives in a house, standing wherever the child last put them.
class RoomRoleManager : public Node, public RoomManagerInterface {
public:
    bool init(Room* room);
    static RolePositionData* getPositionData() { return RolePositionData::getInstance(); }

    /// Lets the performer speak now and then, and stops that.
    void openSound() override;
    void closeSound();
    /// Saves the place where the performer has been put down.
    void doRoleTouchEnd();
    /// The performer grows and shrinks with the house.
    void onScaleBigBegin(float /*seconds*/) {}
    void onScaleSmallBegin(float /*seconds*/) {}

private:
    Vec2 getStartPosition() const;

    RefPtr<Role> m_role;
};

}  // namespace hollimo
