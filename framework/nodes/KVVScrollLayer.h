#pragma once

#include <algorithm>

#include "framework/nodes/KVScrollLayer.h"

namespace hollimo {

/// A scroll layer that runs from top to bottom.
class KVVScrollLayer : public KVScrollLayer {
public:
    KVVScrollLayer() {
        setHorizontalMove(false);
        setVerticalMove(true);
    }

    bool isHScrollbox() const override { return false; }
    float getItemScrollPosition(int index) const override {
        return std::min(getLengthOfItems(index + 1), getMaxPosition());
    }
};

}  // namespace hollimo
