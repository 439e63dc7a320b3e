/*
 * Turns a performer's number into skeleton paths, skin names and table keys, and reads slot lists
 * from the dress slot table. Most of it turns on isMan, which picks the folder, the shared
 * skeleton and the key's prefix. The two slot getters build the same key and differ only in the
 * column that they hand to readSlots.
 */
#include "game/shell/role/RoleUtil.h"

#include "engine/core/Text.h"
#include "framework/platform/KVUtils.h"
#include "game/data/GameUtil.h"
#include "game/data/config/ConfigDataTemplate.h"
#include "game/data/config/DressUpSlotTemplate.h"

namespace hollimo {
namespace {

const std::string kSkeletonFolder = "game/skeleton/p032/";

// The member pointer chooses the column. A missing row or an empty cell adds nothing, so out ends
// up empty if clear is set and otherwise stays as it was.
void readSlots(std::vector<std::string>& out, const std::string& key, std::string DressUpSlotTemplate::*column,
               bool clear) {
    if (clear) out.clear();
    const DressUpSlotTemplate* row = ConfigDataTemplate<DressUpSlotTemplate>::Tem(key);
    if (row && !(row->*column).empty()) KVUtils::split(row->*column, ":", out);
}

}  // namespace

std::string RoleUtil::getRoleSkeletonName(int performer) {
    return kSkeletonFolder + format("role/role%02d", GameUtil::getUsefulHouseNumber(performer));
}

std::string RoleUtil::getRacerSkeletonName(int performer) {
    return isMan(performer) ? "game/skeleton/P002/role04-05/role04-05" : "game/skeleton/P002/role01-03/role01-03";
}

std::string RoleUtil::getRacerSkin(int performer) {
    return format("role%02d", performer);
}

std::string RoleUtil::getHairSkinString(int performer, int hair) {
    // For performer 5, hair 0 becomes 5 - 3 = 2, which gives "fa002".
    return format("fa%03d", hair == 0 ? getRoleSexIndex(performer) : hair);
}

std::string RoleUtil::getDressFile(int performer) {
    return kSkeletonFolder + (isMan(performer) ? "role/boy/" : "role/girl/");
}

std::string RoleUtil::getTempKey(int performer, const std::string& kind) {
    return (isMan(performer) ? "man:" : "wman:") + kind;
}

void RoleUtil::getSlotArray(std::vector<std::string>& out, int performer, const std::string& kind, bool clear) {
    readSlots(out, getTempKey(performer, kind), &DressUpSlotTemplate::Slots, clear);
}

void RoleUtil::getMessSlotArray(std::vector<std::string>& out, int performer, const std::string& kind, bool clear) {
    readSlots(out, getTempKey(performer, kind), &DressUpSlotTemplate::MessSlots, clear);
}

}  // namespace hollimo
