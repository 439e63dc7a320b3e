/*
 * Builds the paths of the pictures and skeletons for the items of a house. Each path starts with
 * the folder of the item's kind, and wallpapers and ordinary props add a folder for the house. The
 * switch in `getIconFilePath` picks the builder for a kind, and both prop pictures go through
 * `propPicture`, which tells ordinary props from badges. Nothing is stored, and no path is checked
 * against the disk.
 */
#include "game/data/DScrollUtil.h"

#include "game/data/GameUtil.h"
#include "game/data/progress/DataUtil.h"

namespace hollimo {
namespace {

std::string itemFolder(const char* kind) {
    return format("game/P032_main/Items/%s/", kind);
}

std::string houseFolder(int house) {
    return format("House%03d/", GameUtil::getUsefulHouseNumber(house));
}

std::string picture(int number) {
    return format("%03d.png", number);
}

/// All houses share the badges' pictures, which are numbered by game.
std::string propPicture(int house, int prop, const std::string& subfolder) {
    // The range is corrected before the badge test, so prop 0 or 17 becomes prop 1 and yields an
    // ordinary picture.
    prop = DScrollUtil::getUsefulPropNumber(prop);
    // Positive only for badges: prop 13 gives game 3 and "Util/Icon/003.png", while prop 4 in
    // house 2 gives -6 and "House002/Icon/004.png".
    const int game = prop - DScrollUtil::kOrdinaryPropCount;
    return DScrollUtil::getPropFilePath() +
           (game > 0 ? "Util/" + subfolder + picture(game) : houseFolder(house) + subfolder + picture(prop));
}

}  // namespace

int DScrollUtil::getBadgeNumber(int game) {
    // Game 3 gives prop 13. Test the result for 0 before building a path, because the path
    // builders turn prop 0 into prop 1.
    return GameUtil::isUsefulGameNumber(game) ? kOrdinaryPropCount + game : 0;
}

DScrollUtil::ItemType DScrollUtil::typeNumberToItemType(int giftType) {
    switch (giftType) {
        case DataUtil::kGiftTypePaper: return ItemType::Paper;
        case DataUtil::kGiftTypeProp: return ItemType::Prop;
        default: return ItemType::Gift;
    }
}

std::string DScrollUtil::getGiftFilePath() {
    return itemFolder("Gift");
}

std::string DScrollUtil::getStarFilePath() {
    return itemFolder("Star");
}

std::string DScrollUtil::getPropFilePath() {
    return itemFolder("Prop");
}

std::string DScrollUtil::getPaperFilePath() {
    return itemFolder("Paper");
}

std::string DScrollUtil::getIconGift(int game) {
    return getGiftFilePath() + picture(game);
}

std::string DScrollUtil::getIconStar(int game) {
    return getStarFilePath() + picture(game);
}

std::string DScrollUtil::getIconPaper(int house, int paper) {
    return getPaperFilePath() + houseFolder(house) + "Icon/" + picture(getUsefulPaperNumber(paper));
}

std::string DScrollUtil::getIconProp(int house, int prop) {
    return propPicture(house, prop, "Icon/");
}

std::string DScrollUtil::getIconFilePath(ItemType type, int house, int number) {
    switch (type) {
        case ItemType::Gift: return getIconGift(number);
        case ItemType::Star: return getIconStar(number);
        case ItemType::Paper: return getIconPaper(house, number);
        case ItemType::Prop: return getIconProp(house, number);
    }
    // Reached only by a value outside the enum, since each kind returns above.
    return {};
}

std::string DScrollUtil::getNormalProp(int house, int prop) {
    // The sound box has to be caught here, because `propPicture` would make an ordinary picture
    // path of number 10.
    return prop == kSoundBoxProp ? getSkeletonProp(house, prop) : propPicture(house, prop, "Prop/");
}

std::string DScrollUtil::getSkeletonProp(int house, int /*prop*/) {
    return "game/skeleton/p032/soundbox1-5/soundbox" + to1Number(house);
}

}  // namespace hollimo
