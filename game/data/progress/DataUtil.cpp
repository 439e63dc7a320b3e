/*
 * Builds the store keys by joining a house part, a game, prop or paper part, and a field name with
 * "_". Each number is brought into range first, so a bad one shares a valid number's key.
 */
#include "game/data/progress/DataUtil.h"

#include "game/data/GameUtil.h"

namespace hollimo {

std::string DataUtil::getHouseXmlKey(int house) {
    return "House" + to3Number(GameUtil::getUsefulHouseNumber(house));
}

std::string DataUtil::getGameXmlKey(int game) {
    return "Game" + to3Number(GameUtil::getUsefulGameNumber(game));
}

std::string DataUtil::getPropXmlKey(int prop) {
    return "Prop" + to3Number(getUsefulPropNumber(prop));
}

std::string DataUtil::getPaperXmlKey(int paper) {
    return "Paper" + to3Number(getUsefulPaperNumber(paper));
}

std::string DataUtil::getPlayTimesXmlKey(int house, int game) {
    return getHouseXmlKey(house) + "_" + getGameXmlKey(game) + "_PlayTimes";
}

// House 2, prop 5 and "PosX" give "House002_Prop005_PosX". The word is used unchanged.
std::string DataUtil::propUitlReader(int house, int prop, const std::string& word) {
    return getHouseXmlKey(house) + "_" + getPropXmlKey(prop) + "_" + word;
}

std::string DataUtil::paperUtilReader(int house, int paper, const std::string& word) {
    return getHouseXmlKey(house) + "_" + getPaperXmlKey(paper) + "_" + word;
}

}  // namespace hollimo
