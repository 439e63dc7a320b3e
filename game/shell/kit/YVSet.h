#pragma once

#include "engine/text/Label.h"
#include "framework/nodes/KVBase.h"

namespace hollimo {

/// Fits texts to their places.
class YVSet {
public:
    YVSet() = delete;

    /// Scales the label down to the box's content size; one that fits is left alone.
    static void labelSize(Label* label, const KVBase* box) {
        const Size room = box ? box->nodeInstance()->getContentSize() : Size{};
        if (!label || room.isEmpty()) return;
        const Size size = label->getContentSize();
        const float excess = std::max(size.width / room.width, size.height / room.height);
        if (excess > 1) label->setScale(1 / excess);
    }
};

}  // namespace hollimo
