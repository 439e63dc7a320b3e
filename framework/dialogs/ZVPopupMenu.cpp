/*
 * Slides a row and a column of buttons out of a main button and back to it. The buttons are the
 * toolbar's children, found by tag; a line holds just the order of the tags and which of them stay
 * out. Opening runs slideOut and closing runs putAway for both lines, and both reckon from the
 * main button's current position, so nothing opens without one. A click on the main button reaches
 * onMenuButtonClick, which toggles the menu and then passes the click to the toolbar's handler.
 */
#include "framework/dialogs/ZVPopupMenu.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/nodes/KVButton.h"

namespace hollimo {
namespace {

constexpr float kSlideTime = 0.2F;

}  // namespace

bool ZVPopupMenu::init(KVTouchCallback onClick) {
    if (!ZVToolbar::init(std::move(onClick))) return false;
    // putAway hides the buttons of a closed menu, and the back key must still be able to click one
    // of them.
    setInvisibleBackKey(true);

    // The menu's own layer only watches for touch-downs, anywhere in the window.
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(false);
    setCustomizeTouchRect({{}, View::instance().getDesignSize()}, false);
    setOnTouchAble([this](Node*, KVTouchEvent*) {
        if (m_autoClose) closeMenu(true);
        return false;
    });
    return true;
}

void ZVPopupMenu::onEnter() {
    ZVToolbar::onEnter();
    putAllAway(false);
}

// Buttons

KVButton* ZVPopupMenu::setMainButton(const std::string& file, float x, float y, int tag, const ZVButtonOptions& options,
                                     int z) {
    m_mainTag = tag;
    KVButton* button = addButton(file, x, y, tag, options, z);
    if (button) m_mainSize = button->getContentScaleSize();
    return button;
}

void ZVPopupMenu::setMainButtonTag(int tag) {
    m_mainTag = tag;
    putAllAway(false);
}

KVButton* ZVPopupMenu::addHorizontalButton(const std::string& file, int tag, const ZVButtonOptions& options) {
    return addToLine(m_row, file, tag, options);
}

KVButton* ZVPopupMenu::addVerticalButton(const std::string& file, int tag, const ZVButtonOptions& options) {
    return addToLine(m_column, file, tag, options);
}

KVButton* ZVPopupMenu::addFixedHorizontalButton(const std::string& file, int tag, const ZVButtonOptions& options) {
    m_row.fixedTags.push_back(tag);
    return addHorizontalButton(file, tag, options);
}

KVButton* ZVPopupMenu::addFixedVerticalButton(const std::string& file, int tag, const ZVButtonOptions& options) {
    m_column.fixedTags.push_back(tag);
    return addVerticalButton(file, tag, options);
}

KVButton* ZVPopupMenu::setVerticalMoreGameButton(const std::string& file, int tag, const ZVButtonOptions& options) {
    return addFixedVerticalButton(file, tag, options);
}

KVButton* ZVPopupMenu::addToLine(Line& line, const std::string& file, int tag, const ZVButtonOptions& options) {
    line.tags.push_back(tag);
    return addButton(file, 0, 0, tag, options);
}

void ZVPopupMenu::setHorizontalButtonTags(std::vector<int> tags) {
    m_row.tags = std::move(tags);
    putAway(m_row, false);
}

void ZVPopupMenu::setVerticalButtonTags(std::vector<int> tags) {
    m_column.tags = std::move(tags);
    putAway(m_column, false);
}

void ZVPopupMenu::removeItem(int tag) {
    if (KVButton* button = getButtonByTag(tag)) {
        if (m_opened) {
            // The tag is still listed here, so the button slides back with the others; the 0.5 s
            // before its removal outlast the 0.2 s slide.
            closeMenu(true);
            button->runActionDelayRemoveSelf(0.5F);
        } else {
            button->removeFromParent();
        }
    }
    for (Line* line : {&m_row, &m_column}) {
        std::erase(line->tags, tag);
        std::erase(line->fixedTags, tag);
    }
}

int ZVPopupMenu::getTagIndex(const std::vector<int>& tags, int tag) {
    const auto found = std::ranges::find(tags, tag);
    return found == tags.end() ? -1 : static_cast<int>(found - tags.begin());
}

// Opening and closing

void ZVPopupMenu::onMenuButtonClick(Node* button, KVTouchEvent* event) {
    // No report here, since the call below tells the handler already; by then isOpened() gives the
    // new state.
    if (button->getTag() == m_mainTag) toggleMenu(false);
    ZVToolbar::onMenuButtonClick(button, event);
}

void ZVPopupMenu::toggleMenu(bool report) {
    if (m_opened) {
        closeMenu(report);
    } else {
        openMenu(report);
    }
}

void ZVPopupMenu::openMenu(bool report) {
    // slideOut uses the main button unchecked and relies on this test.
    if (m_opened || !getButtonByTag(m_mainTag)) return;
    m_opened = true;
    slideOut(m_row);
    slideOut(m_column);
    refreshMainItem();
    if (report) reportMainClick();
}

void ZVPopupMenu::closeMenu(bool report, bool force) {
    if (!m_opened && !force) return;
    m_opened = false;
    putAllAway(!force);
    refreshMainItem();
    if (report) reportMainClick();
}

/// From one button of the line to the next.
Vec2 ZVPopupMenu::stepOf(const Line& line, const KVButton* main) const {
    const Size window = View::instance().getDesignSize();
    const Vec2 where = main->getPositionWorld();
    // The step leads away from the nearer window edge. With a space of 10 and a main button 80
    // wide in the right half, x is -90, and the row's axis {1, 0} makes the step {-90, 0}.
    const float x = (m_buttonSpace + m_mainSize.width) * (where.x > window.width / 2 ? -1 : 1);
    const float y = (m_buttonSpace + m_mainSize.height) * (where.y > window.height / 2 ? -1 : 1);
    return {x * line.axis.x, y * line.axis.y};
}

void ZVPopupMenu::slideOut(const Line& line) {
    const KVButton* main = getButtonByTag(m_mainTag);
    Vec2 place = main->getPosition();
    for (int tag : line.tags) {
        KVButton* button = getButtonByTag(tag);
        // A tag without a button takes no slot, so the line shows no gap.
        if (!button) continue;
        place += stepOf(line, main);
        // A closing slide still under way would fight this move and then hide the button.
        button->stopActionByTag(kSlideActionTag);
        button->setVisible(true);
        button->runAction(eased(Ease::BackOut, moveTo(kSlideTime, place)), kSlideActionTag);
    }
}

void ZVPopupMenu::putAllAway(bool animated) {
    putAway(m_row, animated);
    putAway(m_column, animated);
}

void ZVPopupMenu::putAway(const Line& line, bool animated) {
    const KVButton* main = getButtonByTag(m_mainTag);
    if (!main) return;
    int z = main->getLocalZOrder();
    for (int tag : line.tags) {
        // Counts down for missing buttons too, so the z follows the place in the list: with the
        // main button at 0 the line gets -1, -2 and so on, earlier buttons above later ones.
        --z;
        KVButton* button = getButtonByTag(tag);
        if (!button) continue;
        // Closed slots count fixed buttons alone. For tags {5, 6, 7} with 7 fixed, 7 has index 0
        // and rests one step out, though it opens at the third; 5 and 6 get -1 + 1 = 0 and rest on
        // the main button.
        const int stepsOut = getTagIndex(line.fixedTags, tag) + 1;
        const bool isFixed = stepsOut > 0;
        const Vec2 place = main->getPosition() + stepOf(line, main) * static_cast<float>(stepsOut);

        button->stopActionByTag(kSlideActionTag);
        if (animated) {
            TimedAction* slide = moveTo(kSlideTime, place);
            button->runAction(isFixed ? slide : sequence(slide, hide()), kSlideActionTag);
        } else {
            if (!isFixed) button->setVisible(false);
            button->setPosition(place);
            button->setLocalZOrder(z);
        }
    }
}

void ZVPopupMenu::refreshMainItem() {
    KVButton* main = getButtonByTag(m_mainTag);
    if (!main) return;
    if (m_opened) {
        main->loadSpriteTextureAddSuffix("_", "opened");
    } else {
        main->loadSpriteTextureRemoveSuffix("_");
    }
}

void ZVPopupMenu::reportMainClick() {
    // Calls the toolbar's version directly, because the override would toggle the menu again.
    if (KVButton* main = getButtonByTag(m_mainTag)) ZVToolbar::onMenuButtonClick(main, nullptr);
}

}  // namespace hollimo
