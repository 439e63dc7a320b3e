#pragma once

#include "game/data/Singleton.h"
#include "game/data/progress/DataXmlTool.h"
#include "game/data/progress/HouseRecords.h"

namespace hollimo {

/// The stars that one performer has received in all.
class RoleLevelStruct : DataXmlTool {
public:
    explicit RoleLevelStruct(int role);
    void readNumber();

    int getNumber() const { return m_number; }
    /// Flushes. Stars that were reserved aren't saved a second time.
    void addNumber(int stars);
    /// Saves, with the next flush, stars that are won but have yet to be added: should the game end before that, they
    /// count from the next `readNumber` on. None are kept beyond the top level.
    void reserveNumber(int stars);

private:
    void writeNumber(bool flush) const;

    int m_role;
    int m_number = 0;
    int m_reserved = 0;
};

/// Every performer's stars, and the level from 1 to 9 that they make.
class RoleLevelData : public Singleton<RoleLevelData>, public HouseRecords<RoleLevelStruct> {
public:
    int getOneHouseNumber(int role) const { return ask(role, &RoleLevelStruct::getNumber); }
    void addOneHouseNumber(int role, int stars) { tell(role, &RoleLevelStruct::addNumber, stars); }
    void reserveOneHouseNumber(int role, int stars) { tell(role, &RoleLevelStruct::reserveNumber, stars); }

    /// The performer's level and the way to the next one: `count` of `need` stars, which is the fraction `progress`.
    /// True at the top level, where those three are 0.
    bool getOneHouseLv(int role, int& level, float& progress, int& count, int& need) const;
    /// The level alone.
    int getOneHouseLv(int role) const;
    /// The stars that lead from this level to the next; 0 outside 1 to 8.
    static int getCurrentLvEach(int level);
};

}  // namespace hollimo
