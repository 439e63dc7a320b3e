/*
 * Hosts the dress-up board on a page and leaves for the houses. Both ways back ask the board
 * through goNextOrBack and change the scene only when it answers true, so the board decides.
 */
#include "game/minigames/p021/P021.h"

#include "framework/nodes/KVButton.h"
#include "game/shell/dress/DressLayer.h"
#include "game/shell/kit/PressEffect.h"
#include "game/shell/pages/Loading.h"
#include "game/shell/pages/PLoader.h"

namespace hollimo {
namespace {

const PLoader kLoader = PLoader::of<P021>(GameNumber::Dress);

}  // namespace

bool P021::init() {
    if (!PBase::init()) return false;
    hidePopMenu(true);
    m_board = create<DressLayer>(1);
    addChild(m_board, 0);
    return m_board != nullptr;
}

void P021::onBacKTouchEnd(Node* /*button*/, KVTouchEvent* event) {
    if (!getBackButton()) return;
    if (event->isClick() && m_board->goNextOrBack()) Loading::gotoSceneSoon(this, GameNumber::Houses);
    // A touch that is no click still releases the button, but never asks the board.
    releaseButton(getBackButton());
}

void P021::onBackButtonClicked(Node* button, KVTouchEvent* event) {
    PBase::onBackButtonClicked(button, event);
    if (m_board->goNextOrBack()) Loading::gotoScene(GameNumber::Houses);
}

}  // namespace hollimo
