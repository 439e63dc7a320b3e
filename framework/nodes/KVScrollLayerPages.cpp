/*
 * Divides the strip into pages one window long and moves the layer to show them. Page changes lead
 * through `showPage`, which brings the number into range, finds the layer's position from the
 * items' cells, loads pictures if the layer is lazy, moves, and then reports the change. The page
 * count comes from the measured length, so the strip must be filled before pages are shown.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "framework/nodes/KVScrollLayer.h"
#include "framework/nodes/KVTrackBar.h"

namespace hollimo {

void KVScrollLayer::countPages() {
    // A sliver of the strip past the last whole page is not worth a page of its own.
    constexpr float kSliver = 0.05F;
    const float window = along(m_scrollRect.size);
    const float pages = window > 0 ? m_contentLength / window : 0;
    // With a window of 400, a length of 1210 is 3.025 windows and makes 3 pages, while 1240 is 3.1
    // and makes 4.
    m_pageCount = std::floor(pages) + (pages - std::floor(pages) > kSliver ? 1 : 0);
    m_currentPage = m_previousPage = 0;
    m_firstPageLoaded = false;
}

void KVScrollLayer::setIsPageScrollAni(bool on) {
    m_pageScrollAni = on;
    setMoveAble(on);
}

float KVScrollLayer::getCurrentPage() const {
    return m_pageMode ? m_currentPage : getPageFromPosition(along(getPosition()));
}

float KVScrollLayer::getPageFromPosition(float position) const {
    const float window = along(m_scrollRect.size);
    if (window <= 0) return 0;
    // With the first page at 0 and a window of 400, a horizontal layer at -600 is on page 1.5, as
    // is a vertical one at 600. Before the first page the result is negative.
    const float page = (along(m_firstPagePosition) - position) * stripDirection() / window;
    return page >= m_pageCount ? m_pageCount - 1 : page;
}

KVScrollLayer::PageItems KVScrollLayer::getPageItems(float page) const {
    const float window = along(m_scrollRect.size);
    const float start = window * page;
    const float end = window * (page + 1) - 1;

    PageItems result{.position = along(getPosition())};
    float cellsAndSpacing = 0, cells = 0;
    for (int i = 0; i < getItemCount(); ++i) {
        const float cell = along(m_items[i]->getCellSize()) * scaleAlong();
        cells += cell;
        // A page begins with the first item that has more than half its cell past the page's
        // start, and the position snaps to that cell. With a window of 250 and cells of 100, page
        // 1 starts at 250: item 2 has just half left, so item 3 is first and a horizontal layer
        // moves by -300.
        if (result.first < 0 && cells - start > cell / 2) {
            result.first = i;
            result.position = along(m_firstPagePosition) - cellsAndSpacing * stripDirection();
        }
        cellsAndSpacing += cell + m_spacing * scaleAlong();
        if (result.last < 0 && cellsAndSpacing >= end) result.last = i;
    }
    if (result.last < 0) result.last = getItemCount() - 1;
    return result;
}

KVScrollItem* KVScrollLayer::getCurrentPageFirstItem() const {
    return getItem(getPageItems(getCurrentPage()).first);
}

void KVScrollLayer::showPage(float page, bool async, bool animate) {
    m_currentPage = pageInRange(page);
    const Vec2 place = positionAt(getPageItems(m_currentPage).position);
    if (m_lazy) lazyLoadPage(m_currentPage, async);

    if (m_pageScrollAni && animate) {
        runScrollAction(eased(Ease::SineOut, moveTo(0.3F, place)));
    } else {
        setPosition(place);
        // No action runs here that could end, so the stop is reported by hand.
        doEventScrollStoped(this);
    }
    m_firstPageLoaded = true;
    reportPageChange();
}

float KVScrollLayer::pageInRange(float page) const {
    const float lastPage = std::max(m_pageCount - 1, 0.F);
    const bool wraps = !m_pageScrollAni;
    // Of four pages, page 4 becomes 0 and page -1 becomes 3 when wrapping; otherwise they become 3
    // and 0.
    if (page < 0) return wraps ? lastPage : 0;
    if (page >= m_pageCount) return wraps ? 0 : lastPage;
    return page;
}

void KVScrollLayer::reportPageChange() {
    // The stored page is renewed before anyone is told, so a callback that turns the page again
    // compares with the right one.
    const float previous = std::exchange(m_previousPage, m_currentPage);
    if (previous == m_currentPage) return;
    const int page = static_cast<int>(m_currentPage);
    if (m_trackBar) m_trackBar->setSelectIndex(page);
    notify(m_onPageChange, this, page, static_cast<int>(previous));
}

void KVScrollLayer::showCurrPage(bool animate) {
    showPage(m_currentPage, true, animate);
}

void KVScrollLayer::showNextPage() {
    showPage(m_currentPage + 1, true, true);
}

void KVScrollLayer::showPrevPage() {
    showPage(m_currentPage - 1, true, true);
}

void KVScrollLayer::showLast(bool async, bool animate) {
    if (m_pageMode) return showPage(m_pageCount - 1, async, animate);
    setPosition(getLastPagePosition());
    updateScrollPosition();
}

void KVScrollLayer::showPageAndHideOther(float page) {
    showPage(page, m_lazy, false);
    const PageItems shown = getPageItems(m_currentPage);
    for (int i = 0; i < getItemCount(); ++i) {
        if (i < shown.first || i > shown.last) m_items[i]->getContentNode()->setVisible(false);
    }
}

void KVScrollLayer::loadFirstPageOnce(bool async, bool animate) {
    if (!m_firstPageLoaded) showPage(m_currentPage, async, animate);
}

void KVScrollLayer::lazyLoadPage(float page, bool async) {
    // The first and last page stand in for the neighbour they lack. With three items to a page,
    // page 1 of four keeps items 0 to 8.
    const int first = getPageItems(page > 0 ? page - 1 : page).first;
    const int last = getPageItems(page < m_pageCount - 1 ? page + 1 : page).last;
    for (int i = 0; i < getItemCount(); ++i) {
        const bool isNear = i >= first && i <= last;
        if (isNear) m_items[i]->getContentBase()->loadSpriteTexture(async);
        m_items[i]->getContentNode()->setVisible(isNear);
    }
}

void KVScrollLayer::setPageChangedTrackbar(KVTrackBar* trackBar) {
    m_trackBar = trackBar;
    if (!trackBar) return;
    trackBar->setCount(static_cast<int>(m_pageCount));
    trackBar->setSelectIndex(static_cast<int>(m_currentPage));
    trackBar->setVisible(m_pageCount > 1);
}

}  // namespace hollimo
