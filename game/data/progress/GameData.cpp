/*
 * Counts the plays of each game in each house and tells from the count whether a game still earns
 * an item. The constructor creates a house's records in game order, so game n sits at position n -
 * 1, and the lookups rely on that. A play is counted in memory and written at once, but it reaches
 * permanent storage only with a later flush.
 */
#include "game/data/progress/GameData.h"

#include "game/data/GameUtil.h"
#include "game/data/progress/DataUtil.h"

namespace hollimo {

GameStruct::GameStruct(int house, int game) : m_house(house), m_game(game) {
    readPlayTimes();
}

void GameStruct::readPlayTimes() {
    // A stored 50 reads as 4, the value at which `addPlayTimes` stops as well.
    m_playTimes = std::min(readCount(DataUtil::getPlayTimesXmlKey(m_house, m_game)), kCountedPlays + 1);
}

void GameStruct::savePlayTimes() const {
    writeInt(DataUtil::getPlayTimesXmlKey(m_house, m_game), m_playTimes, false);
}

void GameStruct::addPlayTimes() {
    // Plays one to three raise the count to 3, the next one makes it 4, and from then on nothing
    // is counted or written.
    if (m_playTimes > kCountedPlays) return;
    ++m_playTimes;
    savePlayTimes();
}

GameData::GameData() {
    for (int house = GameUtil::kHouseMin; house <= GameUtil::kHouseMax; ++house) {
        for (int game = 1; game <= GameUtil::kGameCount; ++game) m_houses[house].emplace_back(house, game);
    }
}

void GameData::addGamePlayTimes(int house, int game) {
    // `find` has to come first: it proves the index valid, and `operator[]` would add an empty
    // entry for an unknown house.
    if (find(house, game)) m_houses[house][game - 1].addPlayTimes();
}

int GameData::getGamePlayTimes(int house, int game) const {
    const GameStruct* record = find(house, game);
    return record ? record->getPlayTimes() : 0;
}

const std::vector<GameStruct>* GameData::getOneHouseGameData(int house) const {
    const auto found = m_houses.find(house);
    return found == m_houses.end() ? nullptr : &found->second;
}

bool GameData::getOneHouseOneGameIsUseful(int house, int game) const {
    const GameStruct* record = find(house, game);
    return !record || record->isUseful();
}

bool GameData::getOneHouseOneGameIsNextBadge(int house, int game) const {
    const GameStruct* record = find(house, game);
    return record && record->isNextBadgeTimes();
}

int GameData::getHouseValidPlayTimes(int house) const {
    int total = 0;
    if (const auto* records = getOneHouseGameData(house)) {
        // A game whose count is 4 adds only 3.
        for (const GameStruct& record : *records) total += record.getValidPlayTimes();
    }
    return total;
}

const GameStruct* GameData::find(int house, int game) const {
    const auto* records = getOneHouseGameData(house);
    return records && GameUtil::isUsefulGameNumber(game) ? &(*records)[game - 1] : nullptr;
}

void GameData::listGames(int house, bool useful, std::vector<int>& games) const {
    const auto* records = getOneHouseGameData(house);
    if (!records) return;
    games.clear();
    for (const GameStruct& record : *records) {
        if (record.isUseful() == useful) games.push_back(record.getIndex());
    }
}

}  // namespace hollimo
