#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/Singleton.h"

namespace hollimo {

/// How the performers' skeletons, skins and clothes are named. Performers 1 to 3 are women, 4 and 5 men.
class RoleUtil : public Singleton<RoleUtil> {
public:
    static constexpr int kWomen = 3;
    /// Each performer has this many items of each kind.
    static constexpr int kItemsPerKind = 3;

    // The kinds of clothes
    static constexpr const char* kHair = "hair";
    static constexpr const char* kHat = "hat_glass";
    static constexpr const char* kCoat = "coat";
    static constexpr const char* kPants = "pants";
    static constexpr const char* kShoes = "shoes";

    // Below a sex's folder
    static constexpr const char* kHairFolder = "fa";
    static constexpr const char* kClothesFolder = "zhuang";

    static constexpr bool isMan(int performer) { return performer > kWomen; }
    /// The performer's number among the women, or among the men.
    static constexpr int getRoleSexIndex(int performer) {
        return isMan(performer) ? performer - kWomen : std::max(performer, 0);
    }
    /// The number in the file names of a performer's item: each sex counts through all its performers' items.
    static constexpr int indexToSlotIndex(int performer, int item) {
        return item + kItemsPerKind * (getRoleSexIndex(performer) - 1);
    }

    /// Without ".json" or ".atlas"; performer 1's for a number out of range.
    static std::string getRoleSkeletonName(int performer);
    /// The smaller skeleton, on a scooter or with wings, that the performers of one sex share; and the performer's skin
    /// in it.
    static std::string getRacerSkeletonName(int performer);
    static std::string getRacerSkin(int performer);
    /// Hair 0 is the performer's own.
    static std::string getHairSkinString(int performer, int hair);
    /// The folder of the performer's sex.
    static std::string getDressFile(int performer);

    /// The key of a kind's row in the table of dress slots.
    static std::string getTempKey(int performer, const std::string& kind);
    /// The slots that a kind takes over, and those of them that are painted into the atlas.
    static void getSlotArray(std::vector<std::string>& out, int performer, const std::string& kind, bool clear);
    static void getMessSlotArray(std::vector<std::string>& out, int performer, const std::string& kind, bool clear);
};

}  // namespace hollimo
