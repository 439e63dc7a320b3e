/*
 * Builds skeleton props over data handed in or from a .json and .atlas pair read through the
 * skeleton cache. Both ways set the house and prop numbers first and end in show, which fails on
 * null data.
 */
#include "game/home/props/PropSkeleton.h"

#include "framework/media/KVSkeletonDataCache.h"
#include "game/home/bar/DScrollItem.h"

namespace hollimo {

PropSkeleton* PropSkeleton::createWithData(KVSkeletonData* data, int house, int prop) {
    const RefPtr<PropSkeleton> node(new PropSkeleton);
    return node->identify(house, prop) && node->show(data) ? autorelease(node) : nullptr;
}

PropSkeleton* PropSkeleton::createWithData(KVSkeletonData* data, const DScrollItem* item) {
    return item ? createWithData(data, item->getHouseIndex(), item->getItemIndex()) : nullptr;
}

bool PropSkeleton::loadProp() {
    // Needs the numbers that identify has stored, as the path is made from them.
    const std::string base = DScrollUtil::getNormalProp(getHouseIndex(), getIndex());
    return load(base + ".json", base + ".atlas");
}

bool PropSkeleton::load(const std::string& json, const std::string& atlas) {
    return show(KVSkeletonDataCache::getInstance()->addSkeletonData(json, atlas));
}

}  // namespace hollimo
