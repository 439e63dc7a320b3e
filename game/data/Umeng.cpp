/*
 * Turns game events and milestones into analytics calls. Page events take their name from
 * `GameUtil`, while a milestone is checked against a stored flag that lets it through once.
 * Finishing a game also raises a stored play count and sends it with the days since the first game
 * day. That day is stored by the first call that asks for today's date.
 */
#include "game/data/Umeng.h"

#include <cstdlib>

#include "framework/platform/KVUtils.h"
#include "game/data/GameUtil.h"
#include "game/data/progress/DataXmlTool.h"

namespace hollimo {
namespace {

constexpr const char* kFirstDayKey = "firstGameDay";
constexpr const char* kPlayCountKey = "playGameCount";

void sendGameEvent(const char* event, GameNumber game) {
    const std::string name = GameUtil::getGameName(game);
    if (!name.empty()) KVUtils::umengEvent1(event, name);
}

/// True the first time only.
bool reachMilestone(const std::string& key) {
    // An empty key stands for an unknown performer and is turned down without writing a flag. For
    // a new milestone the flag is flushed before the caller sends the event, so an interruption in
    // between can lose the event but not repeat it.
    const std::string flag = Umeng::getXmlKey(key);
    if (key.empty() || GameUtil::getXmlBool(flag)) return false;
    GameUtil::saveXmlBool(flag, true, true);
    return true;
}

std::string performerMilestone(int performer, const char* kind, int number) {
    const auto& names = GameUtil::getPersonNameMap();
    const auto name = names.find(performer);
    return name == names.end() ? std::string() : format("%s_%s%02d", name->second.c_str(), kind, number);
}

}  // namespace

void Umeng::gameIn(GameNumber game) {
    sendGameEvent("gameIn", game);
}

void Umeng::gameBack(GameNumber game) {
    sendGameEvent("gameBack", game);
}

void Umeng::gameFinish(GameNumber game, int stars) {
    sendGameEvent("gameFinish", game);
    if (stars >= GameUtil::kLevelUpMax) sendGameEvent("gameWin", game);
    // Called for every game, as `sendHeart` itself drops all but the match-three game and scores
    // outside 1 to 3.
    sendHeart(toInt(game), stars);

    // The raised count is both stored and sent, so with nothing stored yet the first finish on the
    // first day reports "day0_time1".
    const int count = DataXmlTool::readCount(kPlayCountKey) + 1;
    DataXmlTool::writeInt(kPlayCountKey, count, false);
    KVUtils::umengEvent1("gameTime", format("day%d_time%d", getTimeGap(), count));
}

void Umeng::sendHeart(int game, int stars) {
    if (game == toInt(GameNumber::MatchThree) && GameUtil::isUsefulLevelUpNumber(stars)) {
        KVUtils::umengEvent1("p006_heart", format("heart%d", stars));
    }
}

void Umeng::sendUtilOnlyOneMessange(const std::string& event) {
    if (reachMilestone(event)) KVUtils::umengEvent0(event);
}

void Umeng::sendDecoNumber(int performer, int count) {
    const std::string key = getDecoNumberUmengKey(performer, count);
    if (reachMilestone(key)) KVUtils::umengEvent1("deco", key);
}

void Umeng::sendLevelUp(int performer, int level) {
    const std::string key = getLevelUpUmengKey(performer, level);
    // The level is tested first, so level 1 neither sends an event nor uses up its flag.
    if (level > 1 && reachMilestone(key)) KVUtils::umengEvent1("level", key);
}

std::string Umeng::getDecoNumberUmengKey(int performer, int count) {
    return performerMilestone(performer, "deco", count);
}

std::string Umeng::getLevelUpUmengKey(int performer, int level) {
    return performerMilestone(performer, "level", level);
}

int Umeng::getCurDayInt() {
    const int today = std::atoi(KVUtils::getSystemYMD().c_str());
    if (DataXmlTool::readCount(kFirstDayKey) == 0) DataXmlTool::writeInt(kFirstDayKey, today, false);
    return today;
}

int Umeng::getTimeGap() {
    constexpr std::time_t kSecondsPerDay = 86400;
    // Has to come before the first day is read, because this call stores it when it is still 0.
    const int today = getCurDayInt();
    const int firstDay = DataXmlTool::readCount(kFirstDayKey);
    // The absolute value keeps the gap from going negative when the device's clock is set back to
    // before the first day.
    return static_cast<int>(std::abs(intToTime(today) - intToTime(firstDay)) / kSecondsPerDay);
}

std::time_t Umeng::intToTime(int yyyymmdd) {
    // Zeroing the fields also sets `tm_isdst` to 0, so `mktime` reads both dates as standard time
    // and summer time doesn't shorten a day in the gap.
    std::tm date{};
    // `tm` counts years from 1900 and months from 0: 20300415 gives year 130, month 3 and day 15.
    date.tm_year = yyyymmdd / 10000 - 1900;
    date.tm_mon = yyyymmdd / 100 % 100 - 1;
    date.tm_mday = yyyymmdd % 100;
    date.tm_sec = 1;
    return std::mktime(&date);
}

}  // namespace hollimo
