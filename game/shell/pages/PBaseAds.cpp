/*
 * Keeps a strip on the page in step with whether the platform reports ads as visible. Once
 * initAdsBanner has made the strip, a repeating action polls that state, and on a change
 * refreshAdBanner slides both the strip and the button layer at the same edge. Without a strip,
 * showing and refreshing do nothing.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/shell/pages/PBase.h"

namespace hollimo {
namespace {

constexpr int kRefreshTag = 2547;
constexpr int kSlideTag = 2548;

/// Where the strip's upper left corner is.
Vec2 stripPlace(const Rect& visible, float height, bool atTop, bool shown) {
    constexpr float kClearance = 5;
    // The corner is the upper one, so a hidden strip at the top needs its own height too. With
    // maxY 768 and height 90 it hides at 863, its lower edge 5 above the screen.
    if (atTop) return {0, shown ? visible.maxY() : visible.maxY() + height + kClearance};
    return {0, shown ? visible.minY() + height : visible.minY() - kClearance};
}

void slide(Node* node, Vec2 place, float seconds) {
    // A change can come while the last slide still runs, and two moves would fight over the
    // position.
    node->stopActionByTag(kSlideTag);
    if (seconds > 0) {
        node->runAction(moveTo(seconds, place), kSlideTag);
    } else {
        node->setPosition(place);
    }
}

bool hasBannerAtTop(GameNumber game) {
    using enum GameNumber;
    return game == HairSalon || game == ScooterRace || game == PhotoShow || game == Dress || game == Houses;
}

}  // namespace

void PBase::initAdsBanner() {
    constexpr Color4B kGrey{110, 110, 110, 125};
    constexpr int kStripZ = 8000;
    constexpr float kRefreshSeconds = 0.2F;
    if (m_adStrip || KVUtils::isAdsDisabled()) return;

    const float height = Common::getAdsSize().height;
    m_adStrip = create<ColorLayer>(kGrey, Size{m_winSize.width, height});
    m_adStrip->setName("adStrip");
    m_adStrip->setIgnoreAnchorPointForPosition(false);
    m_adStrip->setAnchorPoint({0, 1});
    m_adStrip->setPosition(stripPlace(m_visibleRect, height, true, false));
    addChild(m_adStrip, kStripZ);

    refreshAdBanner(0);
    runAction(repeatForever(after(kRefreshSeconds, [this] { refreshAdBanner(kRefreshSeconds); })), kRefreshTag);
}

void PBase::showGameAds() {
    if (m_adStrip) Common::showAds(hasBannerAtTop(getGameNumber()));
}

void PBase::refreshAdBanner(float duration) {
    constexpr float kGapToButtons = 10;
    if (!m_adStrip || KVUtils::isAdsReallyVisible() == m_adStripShown) return;

    m_adStripShown = !m_adStripShown;
    const float height = m_adStrip->getContentSize().height;
    if (m_adStripShown) {
        // The edge is picked only on showing, so that hiding leaves by the same edge and moves the
        // same buttons back.
        m_adStripAtTop = KVUtils::getAdsLastPosY() == -1;
        m_adStrip->setPosition(stripPlace(m_visibleRect, height, m_adStripAtTop, false));
    }
    slide(m_adStrip, stripPlace(m_visibleRect, height, m_adStripAtTop, m_adStripShown), duration);

    KVLayer* buttons = m_adStripAtTop ? m_topButtonLayer : m_bottomButtonLayer;
    const float room = m_adStripShown ? height + kGapToButtons : 0;
    // Counting from the saved position keeps repeated shows from adding up. A height of 90 moves
    // the buttons 100.
    slide(buttons, buttons->getSavedPosition() + Vec2{0, m_adStripAtTop ? -room : room}, duration);
}

}  // namespace hollimo
