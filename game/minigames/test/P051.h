#pragma once

#include "game/shell/pages/PBase.h"

namespace hollimo {

class DScrollLayer;

/// A developer's page that shows the first house's item bar rolling in, and later back.
class P051 : public PBase {
public:
    static P051* createSceneNode(void* data) { return createPage<P051>(data); }
    static void asyncLoadSceneResource() {}

    bool init();
    GameNumber getGameNumber() const override { return GameNumber::YVTest; }

protected:
    virtual void initScrollLayer();

private:
    RefPtr<DScrollLayer> m_bar;
};

}  // namespace hollimo
