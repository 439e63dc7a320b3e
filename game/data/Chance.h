#pragma once

#include <iterator>
#include <utility>

#include "framework/platform/KVUtils.h"

namespace hollimo {

/// Any member of a list that isn't empty.
template <class List>
auto pickOne(const List& list) {
    return list[KVUtils::randomInt(static_cast<int>(std::size(list)))];
}

/// Takes any member out of a list that isn't empty.
template <class List>
auto takeOne(List& list) {
    const auto place = list.begin() + KVUtils::randomInt(static_cast<int>(list.size()));
    auto member = std::move(*place);
    list.erase(place);
    return member;
}

template <class List>
List shuffled(List list) {
    for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
        std::swap(list[left - 1], list[KVUtils::randomInt(left)]);
    }
    return list;
}

inline bool tossCoin() {
    return KVUtils::randomInt(2) == 0;
}

}  // namespace hollimo
