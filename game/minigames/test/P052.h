#pragma once

#include "game/shell/pages/PBase.h"

namespace hollimo {

/// An empty page for a developer to try things on.
class P052 : public PBase {
public:
    static P052* createSceneNode(void* data) { return createPage<P052>(data); }
    static void asyncLoadSceneResource() {}

    GameNumber getGameNumber() const override { return GameNumber::QRTTest; }
};

}  // namespace hollimo
