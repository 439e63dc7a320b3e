#pragma once

#include "game/shell/pages/PBase.h"

namespace hollimo {

class DressLayer;

/// The dress page: the dress-up board alone, with a way back to the houses.
class P021 : public PBase {
public:
    static P021* createSceneNode(void* data) { return createPage<P021>(data); }
    static void asyncLoadSceneResource() {}

    bool init();
    GameNumber getGameNumber() const override { return GameNumber::Dress; }

private:
    void onBacKTouchEnd(Node* button, KVTouchEvent* event) override;
    void onBackButtonClicked(Node* button, KVTouchEvent* event) override;

    RefPtr<DressLayer> m_board;
};

}  // namespace hollimo
