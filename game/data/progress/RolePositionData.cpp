/*
 * Stores where each performer was put, as two coordinates and a flag that says whether they count.
 * Reading accepts the flag only if both coordinates are present and finite, and `setPosition`
 * writes all three in an order that keeps them consistent.
 */
#include "game/data/progress/RolePositionData.h"

#include <cmath>

#include "game/data/progress/RoleDataUtil.h"

namespace hollimo {
namespace {

constexpr Vec2 kNowhere{-9999, -9999};

// `readFloat` answers 0 for a missing value too, so only this check can tell it from a real 0.
bool holdsCoordinate(const std::string& key) {
    float value = 0;
    return GameUtil::getXmlFloat(key, value) && std::isfinite(value);
}

}  // namespace

RolePositionStruct::RolePositionStruct(int role) : m_role(role) {
    readAll();
}

void RolePositionStruct::readAll() {
    const std::string xKey = RoleDataUtil::getPosXKey(m_role);
    const std::string yKey = RoleDataUtil::getPosYKey(m_role);
    // A damaged position is none at all, which puts the performer on the usual spot instead of in a corner.
    m_useful = readBool(RoleDataUtil::getPosUsefulKey(m_role)) && holdsCoordinate(xKey) && holdsCoordinate(yKey);
    m_x = readFloat(xKey);
    m_y = readFloat(yKey);
}

void RolePositionStruct::setUseful(bool useful) {
    m_useful = useful;
    writeBool(RoleDataUtil::getPosUsefulKey(m_role), useful, true);
}

// Leaves the flag alone, so a position that didn't count before still doesn't.
void RolePositionStruct::setPosX(float x) {
    m_x = x;
    writeFloat(RoleDataUtil::getPosXKey(m_role), x, true);
}

void RolePositionStruct::setPoxY(float y) {
    m_y = y;
    writeFloat(RoleDataUtil::getPosYKey(m_role), y, true);
}

void RolePositionStruct::setPosition(Vec2 position) {
    m_x = position.x;
    m_y = position.y;
    writeFloat(RoleDataUtil::getPosXKey(m_role), m_x, false);
    writeFloat(RoleDataUtil::getPosYKey(m_role), m_y, false);
    // Comes last because it flushes: the flag is then saved along with its coordinates.
    setUseful(true);
}

Vec2 RolePositionData::getOneHousePosition(int role) const {
    const RolePositionStruct* record = getOneHouseData(role);
    return record ? Vec2{record->getPoxX(), record->getPoxY()} : kNowhere;
}

}  // namespace hollimo
