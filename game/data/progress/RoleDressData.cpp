/*
 * Loads the six clothing numbers of a performer and saves each new choice at once.
 */
#include "game/data/progress/RoleDressData.h"

namespace hollimo {

RoleDressStruct::RoleDressStruct(int role) : m_role(role) {
    readAll();
}

void RoleDressStruct::readAll() {
    // `readCount` turns a negative number into 0, which means no choice yet.
    m_hair = readCount(RoleDataUtil::getHairKey(m_role));
    m_hat = readCount(RoleDataUtil::getHatKey(m_role));
    m_glass = readCount(RoleDataUtil::getGlassKey(m_role));
    m_coat = readCount(RoleDataUtil::getCoatKey(m_role));
    m_pants = readCount(RoleDataUtil::getPantsKey(m_role));
    m_shoes = readCount(RoleDataUtil::getShoesKey(m_role));
}

// `part` refers to the member itself, so one function serves all six.
void RoleDressStruct::wear(int& part, const std::string& key, int item) {
    part = item;
    writeInt(key, item, true);
}

}  // namespace hollimo
