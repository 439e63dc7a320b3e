/*
 * Puts an item bar on a page and moves it by two timers: in after 1.5 seconds, back after 10.5.
 */
#include "game/minigames/test/P051.h"

#include "game/home/bar/DScrollLayer.h"
#include "game/shell/pages/PLoader.h"

namespace hollimo {
namespace {

const PLoader kLoader = PLoader::of<P051>(GameNumber::YVTest);

}  // namespace

bool P051::init() {
    if (!PBase::init()) return false;
    initScrollLayer();
    return true;
}

void P051::initScrollLayer() {
    constexpr int kHouse = 1;
    constexpr int kBarZ = 10;
    m_bar = create<DScrollLayer>(kHouse);
    // The timed calls use the bar unchecked, so they are set only once it exists.
    if (!m_bar) return;
    addChild(m_bar, kBarZ);
    m_bar->registerScrollTouch();
    runActionDelay(1.5F, [this] { m_bar->prepRoll(); });
    runActionDelay(10.5F, [this] { m_bar->prepRollBack(); });
}

}  // namespace hollimo
