#pragma once

#include "game/data/Singleton.h"
#include "game/data/progress/DataXmlTool.h"
#include "game/data/progress/HouseRecords.h"

namespace hollimo {

/// The stars that one performer has received in all. Every change is flushed.
class RoleLevelStruct : DataXmlTool {
public:
    explicit RoleLevelStruct(int role);
    void readNumber();

    int getNumber() const { return m_number; }
    void addNumber(int stars);

private:
    int m_role;
    int m_number = 0;
};

/// Every performer's stars, and the level from 1 to 9 that they make.
class RoleLevelData : public Singleton<RoleLevelData>, public HouseRecords<RoleLevelStruct> {
public:
    int getOneHouseNumber(int role) const { return ask(role, &RoleLevelStruct::getNumber); }
    void addOneHouseNumber(int role, int stars) { tell(role, &RoleLevelStruct::addNumber, stars); }

    /// The performer's level and the way to the next one: `count` of `need` stars, which is the fraction `progress`.
    /// True at the top level, where those three are 0.
    bool getOneHouseLv(int role, int& level, float& progress, int& count, int& need) const;
    /// The level alone.
    int getOneHouseLv(int role) const;
    /// The stars that lead from this level to the next; 0 outside 1 to 8.
    static int getCurrentLvEach(int level);
};

}  // namespace hollimo
