#pragma once

#include <algorithm>

#include "framework/nodes/KVScrollLayer.h"

namespace hollimo {

/// A scroll layer that runs from left to right.
class KVHScrollLayer : public KVScrollLayer {
public:
    bool isHScrollbox() const override { return true; }
    float getItemScrollPosition(int index) const override {
        return -std::max(getLengthOfItems(index + 1), getMinPosition());
    }
};

}  // namespace hollimo
