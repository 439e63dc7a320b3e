#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "game/data/Singleton.h"
#include "game/data/progress/DataXmlTool.h"

namespace hollimo {

/// How often one mini-game has been played in one house.
class GameStruct : DataXmlTool {
public:
    /// The plays that earn an item. The count goes one further, to tell the last of them from all later ones.
    static constexpr int kCountedPlays = 3;

    GameStruct(int house, int game);

    int getIndex() const { return m_game; }
    int getPlayTimes() const { return m_playTimes; }
    int getValidPlayTimes() const { return std::min(m_playTimes, kCountedPlays); }
    /// Whether the next play still earns an item.
    bool isUseful() const { return m_playTimes < kCountedPlays; }
    /// Whether that item is the game's badge.
    bool isNextBadgeTimes() const { return m_playTimes == kCountedPlays - 1; }

    void readPlayTimes();
    /// Neither of these flushes.
    void savePlayTimes() const;
    void addPlayTimes();

private:
    int m_house;
    int m_game;
    int m_playTimes = 0;
};

/// The play counts of every game in every house.
class GameData : public Singleton<GameData> {
public:
    GameData();

    void addGamePlayTimes(int house, int game);
    int getGamePlayTimes(int house, int game) const;
    /// The house's games in order; null for a number that is no house.
    const std::vector<GameStruct>* getOneHouseGameData(int house) const;
    /// True also for an unknown house or game.
    bool getOneHouseOneGameIsUseful(int house, int game) const;
    bool getOneHouseOneGameIsNextBadge(int house, int game) const;
    int getHouseValidPlayTimes(int house) const;

    /// The games that the item bar shows as stars, and as invitations. An unknown house leaves `games` as it is.
    void getStar(int house, std::vector<int>& games) const { listGames(house, false, games); }
    void getGift(int house, std::vector<int>& games) const { listGames(house, true, games); }

private:
    const GameStruct* find(int house, int game) const;
    void listGames(int house, bool useful, std::vector<int>& games) const;

    std::map<int, std::vector<GameStruct>> m_houses;
};

}  // namespace hollimo
