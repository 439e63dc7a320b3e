#pragma once

#include <ctime>
#include <string>

#include "game/data/GameNumber.h"
#include "game/data/Singleton.h"

namespace hollimo {

/// The game's analytics events. Milestones are sent once per installation.
class Umeng : public Singleton<Umeng> {
public:
    /// What the store key of every milestone's flag starts with.
    static constexpr const char* m_utilXmlKey = "Umeng_";

    /// Nothing is sent for a page that is no mini-game.
    static void gameIn(GameNumber game);
    static void gameBack(GameNumber game);
    /// Also counts the play and reports the count with the days since the first one.
    static void gameFinish(GameNumber game, int stars);
    /// The hearts won in the match-three game.
    static void sendHeart(int game, int stars);

    /// Sends a milestone unless it has been sent before.
    static void sendUtilOnlyOneMessange(const std::string& event);
    /// The first house, and every house, owns all its items.
    static void sendDefaultDecoAll() { sendUtilOnlyOneMessange("defaultDecoAll"); }
    static void sendDecoAll() { sendUtilOnlyOneMessange("decoAll"); }
    /// The first performer, and every performer, has reached the top level.
    static void sendDefaultLevelAll() { sendUtilOnlyOneMessange("defaultLevelAll"); }
    static void sendLevelAll() { sendUtilOnlyOneMessange("levelAll"); }
    /// A performer's house owns that many items.
    static void sendDecoNumber(int performer, int count);
    /// A performer has risen to that level.
    static void sendLevelUp(int performer, int level);

    static std::string getXmlKey(const std::string& key) { return m_utilXmlKey + key; }
    /// "Judy_deco05", "Bella_level03"; empty for a number that is no performer.
    static std::string getDecoNumberUmengKey(int performer, int count);
    static std::string getLevelUpUmengKey(int performer, int level);

    /// Today as yyyymmdd. The first call ever makes today the first game day.
    static int getCurDayInt();
    /// Whole days between the first game day and today.
    static int getTimeGap();
    /// One second past the local midnight that begins the day.
    static std::time_t intToTime(int yyyymmdd);
};

}  // namespace hollimo
