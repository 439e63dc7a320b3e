/*
 * Turns a performer's total of stars into a level and saves that total. Stars can be reserved
 * first and added later: the store holds the sum of both, while the level counts only those added.
 */
#include "game/data/progress/RoleLevelData.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "game/data/progress/RoleDataUtil.h"

namespace hollimo {
namespace {

// Eight steps make nine levels; the first entry leads from level 1 to 2. Together they take 90
// stars.
constexpr std::array kStarsToNextLevel = {4, 6, 10, 12, 14, 14, 15, 15};
constexpr int kStarsToTopLevel = std::accumulate(kStarsToNextLevel.begin(), kStarsToNextLevel.end(), 0);

}  // namespace

RoleLevelStruct::RoleLevelStruct(int role) : m_role(role) {
    readNumber();
}

void RoleLevelStruct::readNumber() {
    m_number = readCount(RoleDataUtil::getLevelNumberKey(m_role));
    // The stored number already includes what was reserved, so keeping the reserve would count it
    // twice.
    m_reserved = 0;
}

void RoleLevelStruct::addNumber(int stars) {
    if (stars == 0) return;
    m_number += stars;
    // With 10 stars and 3 reserved, adding 3 gives 13 and 0, and the stored sum stays 13.
    m_reserved -= std::clamp(stars, 0, m_reserved);
    writeNumber(true);
}

void RoleLevelStruct::reserveNumber(int stars) {
    // At 88 stars a reserve of 5 shrinks to 2; past 90 it is 0.
    m_reserved = std::max(0, std::min(m_reserved + stars, kStarsToTopLevel - m_number));
    writeNumber(false);
}

void RoleLevelStruct::writeNumber(bool flush) const {
    writeInt(RoleDataUtil::getLevelNumberKey(m_role), m_number + m_reserved, flush);
}

bool RoleLevelData::getOneHouseLv(int role, int& level, float& progress, int& count, int& need) const {
    level = 1;
    count = getOneHouseNumber(role);
    // For 12 stars, 4 and 6 are taken off, which leaves level 3 with 2 of 10 and a progress of
    // 0.2.
    for (const int stars : kStarsToNextLevel) {
        if (count < stars) {
            need = stars;
            progress = static_cast<float>(count) / static_cast<float>(need);
            return false;
        }
        count -= stars;
        ++level;
    }
    progress = 0;
    count = need = 0;
    return true;
}

int RoleLevelData::getOneHouseLv(int role) const {
    int level = 0;
    float progress = 0;
    int count = 0;
    int need = 0;
    getOneHouseLv(role, level, progress, count, need);
    return level;
}

int RoleLevelData::getCurrentLvEach(int level) {
    return level >= 1 && level <= std::ssize(kStarsToNextLevel) ? kStarsToNextLevel[level - 1] : 0;
}

}  // namespace hollimo
