#pragma once

#include <string>

#include "game/data/Singleton.h"

namespace hollimo {

/// The catalogue of what a house can own and its item bar can show, with every item's files.
class DScrollUtil : public Singleton<DScrollUtil> {
public:
    enum class ItemType {
        Gift = 0,   ///< An invitation to a game that still counts.
        Star = 1,   ///< A game played three times.
        Paper = 2,  ///< A wallpaper.
        Prop = 3,
    };

    /// Props 1 to 10 differ from house to house; 11 to 16 are the badges of the six games.
    static constexpr int kOrdinaryPropCount = 10;
    static constexpr int kPropCount = 16;
    static constexpr int kPaperCount = 2;
    /// The one prop that is a skeleton instead of a picture.
    static constexpr int kSoundBoxProp = 10;

    /// The number itself when it is in range, else 1.
    static constexpr int getUsefulPropNumber(int prop) { return prop >= 1 && prop <= kPropCount ? prop : 1; }
    static constexpr int getUsefulPaperNumber(int paper) { return paper >= 1 && paper <= kPaperCount ? paper : 1; }
    /// The prop that is a game's badge; 0 for a number that is no game.
    static int getBadgeNumber(int game);
    /// The kind of item that a gift of this stored type holds; `Gift` for none.
    static ItemType typeNumberToItemType(int giftType);

    /// The folders, each ending in "/".
    static std::string getGiftFilePath();
    static std::string getStarFilePath();
    static std::string getPropFilePath();
    static std::string getPaperFilePath();

    /// The pictures in the item bar.
    static std::string getIconGift(int game);
    static std::string getIconStar(int game);
    static std::string getIconPaper(int house, int paper);
    static std::string getIconProp(int house, int prop);
    static std::string getIconFilePath(ItemType type, int house, int number);

    /// A prop as it stands in the house: a picture, or for the sound box the base path of its skeleton.
    static std::string getNormalProp(int house, int prop);
    static std::string getSkeletonProp(int house, int prop);
};

}  // namespace hollimo
