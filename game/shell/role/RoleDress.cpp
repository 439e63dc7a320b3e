// What a performer wears, and which garment covers which.

#include "engine/core/Text.h"
#include "framework/platform/KVUtils.h"
#include "game/data/progress/RoleDressData.h"
#include "game/shell/role/Role.h"

namespace hollimo {
namespace {

// The slots that the layering rules speak of
const std::string kTop = "yi";
const std::string kOverTop = "yi-s";
const std::string kTrousers = "kuzi";
const std::string kSkirt = "qunzi";
const std::string kRobe = "yupao";

bool isWardrobeItem(int item) {
    // Leaves out both kOwnClothes and kBathrobe, which the layering rules treat on their own.
    return item >= 1 && item <= RoleUtil::kItemsPerKind;
}

std::string garmentFile(const std::string& folder, int number, const std::string& slot) {
    // The number is padded to three digits: number 2 for the slot "yi" gives "cloth002_yi.png",
    // and the bathrobe gives "cloth010_yi.png".
    return folder + format("cloth%03d_%s.png", number, slot.c_str());
}

}  // namespace

RoleDressData* Role::getDressData() {
    return RoleDressData::getInstance();
}

void Role::setHat(int item, bool unsaved) {
    if (!unsaved) getDressData()->setOneHouseHat(m_performer, item);
    autoLoadSlot(RoleUtil::kHat, item);
}

void Role::setCoat(int item, bool unsaved) {
    if (!unsaved) getDressData()->setOneHouseCoat(m_performer, item);
    autoLoadSlot(RoleUtil::kCoat, item);
}

void Role::setPants(int item, bool unsaved) {
    if (!unsaved) getDressData()->setOneHousePants(m_performer, item);
    autoLoadSlot(RoleUtil::kPants, item);
}

void Role::setShoes(int item, bool unsaved) {
    if (!unsaved) getDressData()->setOneHouseShoes(m_performer, item);
    autoLoadSlot(RoleUtil::kShoes, item);
}

void Role::setHair(int hair, bool unsaved) {
    if (!unsaved) getDressData()->setOneHouseHair(m_performer, hair);
    clearSkin();
    setSkin(RoleUtil::getHairSkinString(m_performer, hair));
}

void Role::loadHair() {
    const RoleDressStruct* saved = getDressData()->getOneHouseData(m_performer);
    // Without saved data the hair is number 0. Passing true keeps loading from writing that back
    // as if it had been chosen.
    setHair(saved ? saved->getHair() : 0, true);
}

void Role::loadAllDrees() {
    loadHat();
    loadCoat();
    loadPants();
    loadShoes();
    loadHair();
}

void Role::setDreeBathrobe() {
    // All four are unsaved, so the wardrobe's choice survives the bath and loadAllDrees can put it
    // back on.
    setHat(kBathrobe, true);
    setPants(kBathrobe, true);
    setCoat(kBathrobe, true);
    setShoes(kBathrobe, true);
}

int Role::getDress(int kind) const {
    const RoleDressStruct* saved = getDressData()->getOneHouseData(m_performer);
    // Without saved data the switch gets 0 and ends in the default, so the null pointer is never
    // followed.
    switch (saved ? kind : 0) {
        case kHat: return saved->getHat();
        case kCoat: return saved->getCoat();
        case kPants: return saved->getPants();
        case kShoes: return saved->getShoes();
        default: return 0;
    }
}

void Role::setRoleSkin(int performer) {
    setSkin(format("role%02d", performer));
}

// Slots

void Role::autoLoadSlot(const std::string& kind, int item, bool hair) {
    std::vector<std::string> slots;
    std::vector<std::string> messSlots;
    RoleUtil::getSlotArray(slots, m_performer, kind, true);
    RoleUtil::getMessSlotArray(messSlots, m_performer, kind, true);
    // The second list only marks slots: one that is on it has its picture laid through the
    // attachment, the others through the slot's texture.
    for (const std::string& slot : slots) setSlot(slot, item, hair, std::ranges::count(messSlots, slot) > 0);
}

void Role::setSlot(const std::string& slot, int item, bool hair, bool mess, const std::string& folder) {
    if (item != kOwnClothes) {
        // What the first performer wears on her legs comes with her coat.
        if (m_performer == 1 && (slot == kTrousers || slot == kSkirt)) return;
        const std::string path = RoleUtil::getDressFile(m_performer) +
                                 (hair ? RoleUtil::kHairFolder : RoleUtil::kClothesFolder) + "/" +
                                 (folder.empty() ? slot : folder) + "/";
        // The bathrobe has the same number for everyone, while wardrobe items are translated for
        // the performer.
        const int number = item == kBathrobe ? kBathrobe : RoleUtil::indexToSlotIndex(m_performer, item);
        // Layering comes after the picture, because laying one makes the slot visible and would
        // undo a rule that hides it. When there is no picture, the code goes on to the performer's
        // own clothes.
        if (layPicture(slot, garmentFile(path, number, slot), mess)) return applyLayering(slot, item);
    }
    // Hair without a picture leaves the slot as it was and never falls back to clothes.
    if (!hair) clearSlot(slot, item, mess);
}

std::string Role::getSlotFolder(const std::string& slot) const {
    return RoleUtil::getDressFile(m_performer) + RoleUtil::kClothesFolder + "/" + slot + "/";
}

/// False when there is no such picture.
bool Role::layPicture(const std::string& slot, const std::string& file, bool mess) {
    // Leaves before anything is touched, so a missing file changes neither the picture nor the
    // visibility.
    if (!KVUtils::fileExists(file)) return false;
    if (mess) {
        setSlotAttachmentTexture(slot, file);
    } else {
        setSlotTexture(slot, file, "RGBA8888");
    }
    // An earlier garment may have hidden the slot through emptySlot or a layering rule, so a new
    // picture has to show it again.
    showSlot(slot, true);
    return true;
}

/// The item has nothing for this slot: the performer's own clothes show there, if they have.
void Role::clearSlot(const std::string& slot, int item, bool mess) {
    const bool isManInRobe = RoleUtil::isMan(m_performer) && item == kBathrobe;
    const bool isFirstInOwnClothes = m_performer == 1 && item == kOwnClothes;
    const std::string ownFile =
        getSlotFolder(slot) + format("clothes%03d_%s.png", RoleUtil::getRoleSexIndex(m_performer), slot.c_str());
    // The order of the test matters, since layPicture also changes the slot. For a man in the
    // bathrobe it isn't called, so his own clothes don't show under the robe.
    if (isManInRobe || !layPicture(slot, ownFile, mess)) {
        if (isFirstInOwnClothes && (slot == kTrousers || slot == kSkirt)) return;
        emptySlot(slot, mess);
    }
    applyLayering(slot, item);
    // The first performer's own top settles her legs as well. Both leg slots are emptied here,
    // whatever outfit was on them before.
    if (isFirstInOwnClothes && (slot == kTop || slot == kOverTop)) {
        emptySlot(kTrousers, true);
        emptySlot(kSkirt, true);
    }
}

void Role::emptySlot(const std::string& slot, bool mess) {
    layPicture(slot, getSlotFolder(slot) + "clothes000.png", mess);
    // Has to come last, because layPicture shows the slot whenever it finds the file.
    showSlot(slot, false);
}

void Role::showSlot(const std::string& slot, bool shown) {
    setSlotOpacity(slot, shown ? 255 : 0);
}

// Layering

void Role::applyLayering(const std::string& slot, int item) {
    if (RoleUtil::isMan(m_performer)) {
        if (slot == kRobe) showSlot(kTrousers, false);
    } else if (m_performer == 1) {
        matchLegsToCoat(slot, item);
    } else if (m_performer == 2) {
        // Her own dress is top and skirt in one, and gives way to either.
        const bool wearsOtherHalf = getDress(slot == kTop ? kPants : kCoat) != kOwnClothes;
        // The other half is read from the saved clothes, not from what is on screen. With saved
        // pants 2, putting on coat 0 still hides the top of her own dress, while the bathrobe
        // leaves it alone.
        if (slot == kTop && (isWardrobeItem(item) || (wearsOtherHalf && item != kBathrobe))) showSlot(kTop, false);
        // The top returns only when neither half comes from elsewhere. Pants 0 with a saved coat 0
        // shows it; pants 0 with a saved coat 2 keeps it hidden.
        if (slot == kSkirt && item != kBathrobe) showSlot(kTop, !isWardrobeItem(item) && !wearsOtherHalf);
    } else if (m_performer == 3) {
        // Items 1 and 2 take the place of the trousers. Item 3, her own clothes and the bathrobe
        // leave them showing.
        if (slot == kSkirt) showSlot(kTrousers, item != 1 && item != 2);
        if ((slot == kTop || slot == kOverTop) && item == kBathrobe) showSlot(kOverTop, false);
    }
}

/// The first performer's coats are outfits: a dress, a top with trousers, a top with a skirt.
void Role::matchLegsToCoat(const std::string& slot, int item) {
    // The coat's item number also picks the picture for the legs: item 2 on the trousers slot lays
    // "cloth002_kuzi.png". The other leg slot is emptied, so that the last outfit doesn't show
    // beside the new one.
    const auto wearOnLegs = [&](const std::string& worn, const std::string& other) {
        layPicture(worn, garmentFile(getSlotFolder(worn), item, worn), true);
        emptySlot(other, true);
    };
    // Items 2 and 3 hide this slot, and their legs are dressed when the turn comes to kOverTop.
    // Item 1 keeps it and clears both leg slots.
    if (slot == kTop) showSlot(kTop, item != 2 && item != 3);
    if (slot == kTop && item == 1) {
        emptySlot(kTrousers, true);
        emptySlot(kSkirt, true);
    }
    if (slot == kOverTop && item == 2) wearOnLegs(kTrousers, kSkirt);
    if (slot == kOverTop && item == 3) wearOnLegs(kSkirt, kTrousers);
}

}  // namespace hollimo
