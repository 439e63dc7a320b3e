#pragma once

#include <vector>

#include "game/data/GameUtil.h"

namespace hollimo {

/// One record for each house, or for the performer who lives in it, read from the store by `Record(house)`.
template <class Record>
class HouseRecords {
public:
    HouseRecords() {
        for (int house = GameUtil::kHouseMin; house <= GameUtil::kHouseMax; ++house) m_records.emplace_back(house);
    }

    /// Null for a number that is no house.
    Record* getOneHouseData(int house) {
        return GameUtil::isUsefulHouseNumber(house) ? &m_records[house - GameUtil::kHouseMin] : nullptr;
    }
    const Record* getOneHouseData(int house) const { return const_cast<HouseRecords*>(this)->getOneHouseData(house); }

protected:
    /// What the house's record answers; 0 or false without one.
    template <class Result>
    Result ask(int house, Result (Record::*getter)() const) const {
        const Record* record = getOneHouseData(house);
        return record ? (record->*getter)() : Result{};
    }

    /// Calls an operation of the house's record, when there is one.
    template <class... Arguments>
    void tell(int house, void (Record::*operation)(Arguments...), Arguments... arguments) {
        if (Record* record = getOneHouseData(house)) (record->*operation)(arguments...);
    }

private:
    std::vector<Record> m_records;
};

}  // namespace hollimo
