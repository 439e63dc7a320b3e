#pragma once

#include "game/data/Singleton.h"
#include "game/data/progress/DataXmlTool.h"
#include "game/data/progress/HouseRecords.h"

namespace hollimo {

/// Where the child last put one performer in the house. Every change is flushed.
class RolePositionStruct : DataXmlTool {
public:
    explicit RolePositionStruct(int role);
    void readAll();

    /// Whether a position has been saved.
    bool getUseful() const { return m_useful; }
    float getPoxX() const { return m_x; }
    float getPoxY() const { return m_y; }

    void setUseful(bool useful);
    void setPosX(float x);
    void setPoxY(float y);
    /// All three in one flush, so that no half of a position is ever saved.
    void setPosition(Vec2 position);

private:
    int m_role;
    bool m_useful = false;
    float m_x = 0;
    float m_y = 0;
};

/// Every performer's place in the house.
class RolePositionData : public Singleton<RolePositionData>, public HouseRecords<RolePositionStruct> {
public:
    bool getOneHouseUseful(int role) const { return ask(role, &RolePositionStruct::getUseful); }
    /// (-9999, -9999) for a number that is no performer.
    Vec2 getOneHousePosition(int role) const;
    void setOneHousePosition(int role, const Vec2& position) { tell(role, &RolePositionStruct::setPosition, position); }
};

}  // namespace hollimo
