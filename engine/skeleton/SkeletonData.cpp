/*
 * Finds the parts of a skeleton by name in a linear scan, so the first of two equal names wins and
 * an unknown one gives null or an empty optional.
 */
#include "engine/skeleton/SkeletonData.h"

#include <functional>

namespace engine::skeletal {
namespace {

// nameOf may be a data member or a getter, as std::invoke takes both. The answer points into the
// vector and is valid only until that reallocates.
template <class T, class NameOf>
const T* findNamed(const std::vector<T>& items, std::string_view name, NameOf nameOf) {
    for (const T& item : items) {
        if (std::invoke(nameOf, item) == name) {
            return &item;
        }
    }
    return nullptr;
}

template <class T>
std::optional<size_t> findIndex(const std::vector<T>& items, std::string_view name) {
    const T* item = findNamed(items, name, &T::name);
    // The item lies inside the vector, so its distance from the start is its index: 2 for the
    // third.
    return item ? std::optional<size_t>(item - items.data()) : std::nullopt;
}

}  // namespace

std::optional<size_t> SkeletonData::findBoneIndex(std::string_view name) const {
    return findIndex(bones, name);
}

std::optional<size_t> SkeletonData::findSlotIndex(std::string_view name) const {
    return findIndex(slots, name);
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
    return findNamed(skins, name, &Skin::getName);
}

const Event* SkeletonData::findEvent(std::string_view name) const {
    return findNamed(events, name, &Event::name);
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    return findNamed(animations, name, &Animation::getName);
}

}  // namespace engine::skeletal
