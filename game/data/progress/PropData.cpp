/*
 * Keeps the state and the place of every prop that a house owns, and chooses which prop it can win
 * next. Operations on a placed prop go through `findIn`, which yields a record only in the state
 * that the operation expects. The record's setters then change memory and store together and hand
 * on the flush flag, so a caller can group several writes under one flush.
 */
#include "game/data/progress/PropData.h"

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "game/data/Chance.h"
#include "game/data/progress/DataUtil.h"

namespace hollimo {

PropStruct::PropStruct(int house, int prop)
    : HouseItem(house, DataUtil::getUsefulPropNumber(prop), DataUtil::getPropLocationXmlKey(house, prop)) {
    readProp();
}

void PropStruct::readProp() {
    readState();
    // A prop in the bar has no place worth reading; a new record then keeps its defaults, such as
    // scale 1.
    if (getState() != ItemState::Show) return;
    m_z = readInt(DataUtil::getPropZoderXmlKey(getHouse(), getIndex()));
    m_x = readFloat(DataUtil::getPropPosXXmlKey(getHouse(), getIndex()));
    m_y = readFloat(DataUtil::getPropPosYXmlKey(getHouse(), getIndex()));
    m_scale = readFloat(DataUtil::getPropScaleXmlKey(getHouse(), getIndex()));
    m_rotation = readFloat(DataUtil::getPropRotationXmlKey(getHouse(), getIndex()));
}

// The getters answer from memory and `readProp` from the store, so this setter and the ones below
// must update both.
void PropStruct::setZ(int z, bool flush) {
    m_z = z;
    writeInt(DataUtil::getPropZoderXmlKey(getHouse(), getIndex()), z, flush);
}

void PropStruct::setX(float x, bool flush) {
    m_x = x;
    writeFloat(DataUtil::getPropPosXXmlKey(getHouse(), getIndex()), x, flush);
}

void PropStruct::setY(float y, bool flush) {
    m_y = y;
    writeFloat(DataUtil::getPropPosYXmlKey(getHouse(), getIndex()), y, flush);
}

void PropStruct::setS(float scale, bool flush) {
    m_scale = scale;
    writeFloat(DataUtil::getPropScaleXmlKey(getHouse(), getIndex()), scale, flush);
}

void PropStruct::setR(float rotation, bool flush) {
    m_rotation = rotation;
    writeFloat(DataUtil::getPropRotationXmlKey(getHouse(), getIndex()), rotation, flush);
}

void PropStruct::showInHouse(const Vec2& position, int z) {
    setShow();
    place(position, z);
}

void PropStruct::oneBackToBar() {
    setNew();
    place({0, 0}, 0);
}

// Scale and rotation are reset too, so a prop that was turned by 90 degrees before it went to the
// bar comes back upright.
void PropStruct::place(const Vec2& position, int z) {
    setZ(z, false);
    setX(position.x, false);
    setY(position.y, false);
    setS(1, false);
    setR(0, false);
}

bool PropData::showOneInHouse(int house, int prop, const Vec2& position, int z) {
    // A prop that already stands in the house isn't found here, so a second call can't reset its
    // place.
    PropStruct* record = findIn(ItemState::New, house, prop);
    if (!record) return false;
    record->showInHouse(position, z);
    KeyValueStore::instance().flush();
    return true;
}

void PropData::saveOneZoder(int house, int prop, int z, bool flush) {
    if (PropStruct* record = findIn(ItemState::Show, house, prop)) record->setZ(z, flush);
}

void PropData::saveOnePos(int house, int prop, const Vec2& position, bool flush) {
    if (PropStruct* record = findIn(ItemState::Show, house, prop)) {
        // Only the second write carries the flag, so that a flush stores the new x and y together.
        record->setX(position.x, false);
        record->setY(position.y, flush);
    }
}

void PropData::saveOneScale(int house, int prop, float scale, bool flush) {
    if (PropStruct* record = findIn(ItemState::Show, house, prop)) record->setS(scale, flush);
}

void PropData::saveOneRotation(int house, int prop, float rotation, bool flush) {
    if (PropStruct* record = findIn(ItemState::Show, house, prop)) record->setR(rotation, flush);
}

void PropData::oneBackToBar(int house, int prop) {
    if (PropStruct* record = findIn(ItemState::Show, house, prop)) {
        record->oneBackToBar();
        KeyValueStore::instance().flush();
    }
}

bool PropData::getNew(int house, int& prop, int game, bool badge) const {
    if (getOneHouseTotal(house) >= PropStruct::kCount) {
        logDebug("PropData::getNew :->  prop max <-");
        return false;
    }
    if (badge) {
        // `prop` is set even if the house already has this badge; the return value alone tells
        // whether it can be won.
        prop = DScrollUtil::getBadgeNumber(game);
        return !hasData(house, prop);
    }

    std::vector<int> candidates = listNotOwned(house, DScrollUtil::kOrdinaryPropCount);
    // With `kSoundBoxProp` and one other left, the other is drawn. Once it is the only candidate,
    // the size check leaves it in the list.
    if (candidates.size() > 1) std::erase(candidates, DScrollUtil::kSoundBoxProp);  // The best is kept for last.
    if (candidates.empty()) return false;
    prop = pickOne(candidates);
    return true;
}

// Answers null both for a missing record and for one in another state, so callers need a single
// check.
PropStruct* PropData::findIn(ItemState state, int house, int prop) {
    PropStruct* record = getOneHouseOneData(house, prop);
    return record && record->getState() == state ? record : nullptr;
}

}  // namespace hollimo
