/*
 * Remembers what each performer wears and writes every change through to the store. A call on the
 * collection finds the performer's record through `tell`, and the record's setter passes its
 * member and the matching key to `wear`. Reading happens on construction, after which the getters
 * answer from memory.
 */
#pragma once

#include "game/data/Singleton.h"
#include "game/data/progress/DataXmlTool.h"
#include "game/data/progress/HouseRecords.h"
#include "game/data/progress/RoleDataUtil.h"

namespace hollimo {

/// The number of the item that one performer wears on each part; 0 until the child has chosen. Every change is flushed.
class RoleDressStruct : DataXmlTool {
public:
    explicit RoleDressStruct(int role);
    // Replaces all six numbers in memory with the stored ones.
    void readAll();

    /// The performer's number.
    int getIndex() const { return m_role; }
    int getHair() const { return m_hair; }
    int getHat() const { return m_hat; }
    int getGlass() const { return m_glass; }
    int getCoat() const { return m_coat; }
    int getPants() const { return m_pants; }
    int getShoes() const { return m_shoes; }

    // Each setter must pair its member with the key that `readAll` uses for it; a mix-up would
    // show only after the next load.
    void setHair(int item) { wear(m_hair, RoleDataUtil::getHairKey(m_role), item); }
    void setHat(int item) { wear(m_hat, RoleDataUtil::getHatKey(m_role), item); }
    void setGlass(int item) { wear(m_glass, RoleDataUtil::getGlassKey(m_role), item); }
    void setCoat(int item) { wear(m_coat, RoleDataUtil::getCoatKey(m_role), item); }
    void setPants(int item) { wear(m_pants, RoleDataUtil::getPantsKey(m_role), item); }
    void setShoes(int item) { wear(m_shoes, RoleDataUtil::getShoesKey(m_role), item); }

private:
    // Static, as the member and its finished key are both passed in.
    static void wear(int& part, const std::string& key, int item);

    // Part of every key, so it decides which saved clothes belong to this record.
    int m_role;
    int m_hair = 0;
    int m_hat = 0;
    int m_glass = 0;
    int m_coat = 0;
    int m_pants = 0;
    int m_shoes = 0;
};

/// What every performer wears.
class RoleDressData : public Singleton<RoleDressData>, public HouseRecords<RoleDressStruct> {
public:
    // The role serves as the house number by which `HouseRecords` looks up the record; a number
    // that is no house changes nothing.
    void setOneHouseHair(int role, int item) { tell(role, &RoleDressStruct::setHair, item); }
    void setOneHouseHat(int role, int item) { tell(role, &RoleDressStruct::setHat, item); }
    void setOneHouseGlass(int role, int item) { tell(role, &RoleDressStruct::setGlass, item); }
    void setOneHouseCoat(int role, int item) { tell(role, &RoleDressStruct::setCoat, item); }
    void setOneHousePants(int role, int item) { tell(role, &RoleDressStruct::setPants, item); }
    void setOneHouseShoes(int role, int item) { tell(role, &RoleDressStruct::setShoes, item); }
};

}  // namespace hollimo
