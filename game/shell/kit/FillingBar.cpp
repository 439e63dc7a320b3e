/*
 * Swaps a picture, which must have a parent, for a progress bar made from it.
 */
#include "game/shell/kit/FillingBar.h"

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace hollimo {

ProgressTimer* replaceByFillingBar(Sprite* picture) {
    auto* bar = picture ? create<ProgressTimer>(picture, ProgressTimer::Type::Bar) : nullptr;
    if (!bar) return nullptr;
    // The midpoint pins the left edge, and the change rate lets the width alone grow.
    bar->setMidpoint({0, 0.5F});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(picture->getPosition());
    picture->getParent()->addChild(bar, picture->getLocalZOrder(), picture->getName());
    picture->removeFromParent();
    return bar;
}

}  // namespace hollimo
