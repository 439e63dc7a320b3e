/*
 * Draws random picks, shuffled copies and coin tosses, with KVUtils::randomInt as the one source
 * of chance behind them.
 */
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

template <class List>
List shuffled(List list) {
    // Fisher-Yates from the back: a list of three swaps twice, an empty one not at all.
    for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
        std::swap(list[left - 1], list[KVUtils::randomInt(left)]);
    }
    return list;
}

inline bool tossCoin() {
    return KVUtils::randomInt(2) == 0;
}

}  // namespace hollimo
