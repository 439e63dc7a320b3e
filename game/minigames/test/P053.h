#pragma once

#include "game/shell/pages/PBase.h"

namespace hollimo {

/// An empty page for a developer to try things on.
class P053 : public PBase {
public:
    static P053* createSceneNode(void* data) { return createPage<P053>(data); }
    static void asyncLoadSceneResource() {}

    GameNumber getGameNumber() const override { return GameNumber::GNTest; }
};

}  // namespace hollimo
