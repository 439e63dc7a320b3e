#pragma once

#include <string>

#include "game/data/DScrollUtil.h"
#include "game/data/Singleton.h"

namespace hollimo {

/// The store keys of the houses' progress, such as "House001_Game003_PlayTimes". A number out of range counts as 1.
/// Saved games rely on every letter, "Zoder" included.
class DataUtil : public Singleton<DataUtil> {
public:
    /// What a gift box holds besides its stars.
    static constexpr int kGiftTypeNone = 0;
    static constexpr int kGiftTypePaper = 1;
    static constexpr int kGiftTypeProp = 2;
    /// The items that a house can own.
    static constexpr int kValidNumber = DScrollUtil::kPropCount + DScrollUtil::kPaperCount;

    static constexpr bool isUsefulGiftTypeNumber(int type) { return type == kGiftTypePaper || type == kGiftTypeProp; }
    static constexpr bool isUsefulPropNumber(int prop) { return getUsefulPropNumber(prop) == prop; }
    static constexpr bool isUsefulPaperNumber(int paper) { return getUsefulPaperNumber(paper) == paper; }
    static constexpr int getUsefulPropNumber(int prop) { return DScrollUtil::getUsefulPropNumber(prop); }
    static constexpr int getUsefulPaperNumber(int paper) { return DScrollUtil::getUsefulPaperNumber(paper); }

    static std::string getHouseXmlKey(int house);
    static std::string getGameXmlKey(int game);
    static std::string getPropXmlKey(int prop);
    static std::string getPaperXmlKey(int paper);

    static std::string getPlayTimesXmlKey(int house, int game);

    /// The key of one field of a house's prop.
    static std::string propUitlReader(int house, int prop, const std::string& word);
    static std::string getPropLocationXmlKey(int house, int prop) { return propUitlReader(house, prop, "Location"); }
    static std::string getPropPosXXmlKey(int house, int prop) { return propUitlReader(house, prop, "PosX"); }
    static std::string getPropPosYXmlKey(int house, int prop) { return propUitlReader(house, prop, "PosY"); }
    static std::string getPropScaleXmlKey(int house, int prop) { return propUitlReader(house, prop, "Scale"); }
    static std::string getPropRotationXmlKey(int house, int prop) { return propUitlReader(house, prop, "Rotation"); }
    static std::string getPropZoderXmlKey(int house, int prop) { return propUitlReader(house, prop, "Zoder"); }

    /// The key of one field of a house's wallpaper.
    static std::string paperUtilReader(int house, int paper, const std::string& word);
    static std::string getPaperLocationXmlKey(int house, int paper) {
        return paperUtilReader(house, paper, "Location");
    }

    static std::string getGiftIndexXmlKey(int house) { return getHouseXmlKey(house) + "_GiftIndex"; }
    static std::string getGiftTypeXmlKey(int house) { return getHouseXmlKey(house) + "_GiftType"; }
    static std::string getGiftLevelKey(int house) { return getHouseXmlKey(house) + "_GiftLevel"; }
    static std::string getGiftGameKey(int house) { return getHouseXmlKey(house) + "_GiftGame"; }
};

}  // namespace hollimo
