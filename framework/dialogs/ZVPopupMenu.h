#pragma once

#include "framework/dialogs/ZVToolbar.h"

namespace hollimo {

/// A toolbar whose main button slides a row and a column of buttons out of itself, towards the middle of the window.
class ZVPopupMenu : public ZVToolbar {
public:
    static constexpr int kSlideActionTag = 9681;

    bool init(KVTouchCallback onClick);

    KVButton* setMainButton(const std::string& file, float x, float y, int tag = kMainTag,
                            const ZVButtonOptions& options = {}, int z = 0);
    /// Makes a button that the menu already has its main button.
    void setMainButtonTag(int tag);

    KVButton* addHorizontalButton(const std::string& file, int tag, const ZVButtonOptions& options = {});
    KVButton* addVerticalButton(const std::string& file, int tag, const ZVButtonOptions& options = {});
    /// A fixed button stays out when the menu is closed.
    KVButton* addFixedHorizontalButton(const std::string& file, int tag, const ZVButtonOptions& options = {});
    KVButton* addFixedVerticalButton(const std::string& file, int tag, const ZVButtonOptions& options = {});
    KVButton* setVerticalMoreGameButton(const std::string& file, int tag, const ZVButtonOptions& options = {});
    /// Lines up buttons that the menu already has.
    void setHorizontalButtonTags(std::vector<int> tags);
    void setVerticalButtonTags(std::vector<int> tags);
    /// An open menu closes first.
    void removeItem(int tag);

    int getHorizontalButtonCount() const { return static_cast<int>(m_row.tags.size()); }
    int getVerticalButtonCount() const { return static_cast<int>(m_column.tags.size()); }
    /// -1 when the tag isn't listed.
    static int getTagIndex(const std::vector<int>& tags, int tag);

    void setButtonSpace(int space) { m_buttonSpace = space; }
    int getButtonSpace() const { return m_buttonSpace; }
    /// On: any touch-down that no button takes closes the menu, and goes on to what lies under it.
    void setAutoCloseMenu(bool on) { m_autoClose = on; }
    bool isAutoCloseMenu() const { return m_autoClose; }

    /// With `report`, the click handler hears of it as a click on the main button.
    void openMenu(bool report);
    void toggleMenu(bool report);
    /// `force` closes at once, whether the menu is open or not.
    void closeMenu(bool report, bool force = false);
    bool isOpened() const { return m_opened; }

    void onMenuButtonClick(Node* button, KVTouchEvent* event) override;
    void onEnter() override;

private:
    /// The buttons that slide out along one axis.
    struct Line {
        Vec2 axis;
        std::vector<int> tags = {};
        std::vector<int> fixedTags = {};
    };

    KVButton* addToLine(Line& line, const std::string& file, int tag, const ZVButtonOptions& options);
    Vec2 stepOf(const Line& line, const KVButton* main) const;
    void slideOut(const Line& line);
    void putAway(const Line& line, bool animated);
    void putAllAway(bool animated);
    void refreshMainItem();
    void reportMainClick();

    int m_mainTag = kMainTag;
    Size m_mainSize;
    Line m_row{{1, 0}}, m_column{{0, 1}};
    int m_buttonSpace = 10;
    bool m_opened = false;
    bool m_autoClose = false;
};

}  // namespace hollimo
