/*
 * Presses keys and taps buttons on toolbars and popup menus, and reads the answers from one record
 * of button tags and names. Calling heard() empties that record, so each expectation stands for
 * the steps just before it. The popup tests reuse the toolbar fixture and find buttons by tapping
 * the places where they should have slid to.
 */
#include "framework/dialogs/ZVPopupMenu.h"
#include "framework/nodes/KVButton.h"
#include "framework/platform/KVUtils.h"
#include "framework/platform/Platform.h"
#include "tests/framework/nodes/NodeStage.h"

namespace hollimo {
namespace {

class ZVToolbarTest : public NodeStage {
protected:
    /// Records the tag of the button.
    KVTouchCallback recordTags() {
        // The inner call makes a recorder for the tag, and the last pair of brackets runs it at
        // once.
        return [this](Node* button, KVTouchEvent*) { record(std::to_string(button->getTag()))(); };
    }

    std::string answerToBackKeyAfter(int milliseconds) {
        passMilliseconds(milliseconds);
        press(Key::Back);
        return heard();
    }
};

TEST_F(ZVToolbarTest, TheBackKeyClicksTheFirstBackButtonIfThatCanBeClicked) {
    auto* toolbar = add<ZVToolbar>(recordTags());
    toolbar->addButton(square, 0, 0, ZVToolbar::kCloseTag);
    // Each wait is 801 milliseconds because a press is ignored until more than 800 have passed
    // since the last one that counted.
    EXPECT_EQ(answerToBackKeyAfter(801), "3104");
    toolbar->addButton(square, 0, 0, ZVToolbar::kSecondBackTag);
    EXPECT_EQ(answerToBackKeyAfter(801), "3105");

    KVButton* back = toolbar->addButton(square, 0, 0, ZVToolbar::kBackTag);
    toolbar->setOnBackKey(record("key"));
    back->setVisible(false);
    // The hidden back button comes first in the search and can't be clicked. The search ends
    // there: the button with tag 3105 is not tried instead, and the callback alone answers.
    EXPECT_EQ(answerToBackKeyAfter(801), "key");
    toolbar->setInvisibleBackKey(true);
    EXPECT_EQ(answerToBackKeyAfter(801), "3103 key");
    back->setEnabled(false);
    EXPECT_EQ(answerToBackKeyAfter(801), "key");
    ZVToolbar::setBackKeyEnabled(false);
    EXPECT_EQ(answerToBackKeyAfter(801), "");
}

TEST_F(ZVToolbarTest, OnlyTheTopmostInterestedToolbarGetsAPressAndNotTooOften) {
    scene->addChild(ZVToolbar::createBackKey(record("bottom")));
    scene->addChild(ZVToolbar::createBackKey(record("top")));
    add<ZVToolbar>(recordTags());
    EXPECT_EQ(answerToBackKeyAfter(0), "top");
    // Exactly 800 milliseconds is still too soon. The ignored press doesn't start the wait again,
    // or the next one, a single millisecond later, would fail as well. The toolbar on top has no
    // back button and no callback, so it lets the key through.
    EXPECT_EQ(answerToBackKeyAfter(800), "");
    EXPECT_EQ(answerToBackKeyAfter(1), "top");
}

TEST_F(ZVToolbarTest, TheMenuKeyAsksThePlatformToExitOnce) {
    struct : Platform {
        void perform(PlatformAction action, const std::string&) override { actions.push_back(action); }
        void performWithCallback(PlatformAction, int, const std::string&) override {}
        std::string ask(PlatformAction, const std::string&) override { return {}; }
        std::vector<PlatformAction> actions;
    } platform;
    KVUtils::setPlatform(&platform);
    add<ZVToolbar>(recordTags());
    add<ZVToolbar>(recordTags());
    press(Key::Menu);
    // The platform is a local object, so the pointer to it must be taken back before the test
    // ends.
    KVUtils::setPlatform(nullptr);
    EXPECT_EQ(platform.actions, std::vector{PlatformAction::Exit});
}

TEST_F(ZVToolbarTest, TheMusicSwitchMutesMusicAndEffectsAndShowsIt) {
    writePicture("button/music_def_off.png", 100, 100, kRed);
    auto* toolbar = create<ZVToolbar>(recordTags());
    toolbar->setMusicButtonFile(writePicture("on.png", 100, 100, kGreen), "");
    toolbar->addButton(square, 100, 100, ZVToolbar::kMusicTag);
    scene->addChild(toolbar);

    // The loop variable is the state after the tap. The first pass starts with sound and the green
    // picture, the second starts muted and shows red, the default picture that stands in for the
    // empty file name. The last tap leaves the sound on.
    for (bool muted : {true, false}) {
        EXPECT_EQ(pixelAt({100, 100}), muted ? kGreen : kRed);
        tap({100, 100});
        EXPECT_EQ(KVUtils::getIsBGMusicMute(), muted);
        EXPECT_EQ(KVUtils::getIsEffectMute(), muted);
    }
    EXPECT_EQ(heard(), "3102 3102");
}

// Adds a popup menu to the toolbar fixture. Its buttons stand at steps of 60 from the main button,
// which the tests use to work out where to tap.
class ZVPopupMenuTest : public ZVToolbarTest {
protected:
    /// Buttons 1 and 2 in the row; 3, and 4 which is fixed, in the column.
    ZVPopupMenu* addMenu(Vec2 main) {
        writePicture("menu_opened.png", 100, 100, kGreen);
        auto* menu = create<ZVPopupMenu>(recordTags());
        menu->setMainButton(writePicture("menu.png", 100, 100, kRed), main.x, main.y, ZVToolbar::kMainTag,
                            {.scale = 0.5F}, 100);
        menu->addHorizontalButton(square, 1, {.scale = 0.5F});
        menu->addHorizontalButton(square, 2, {.scale = 0.5F});
        menu->addVerticalButton(square, 3, {.scale = 0.5F});
        menu->addFixedVerticalButton(square, 4, {.scale = 0.5F});
        scene->addChild(menu);
        return menu;
    }
};

TEST_F(ZVPopupMenuTest, ButtonsSlideTowardsTheMiddleOfTheWindowAndOnlyFixedOnesStayOut) {
    // Each main button sits near a different corner, and the second vector holds the signs that
    // point into the window. From (1300, 60) the first button of the row is therefore at (1240,
    // 60).
    for (auto [main, inwards] : {std::pair<Vec2, Vec2>{{1300, 60}, {-1, 1}}, {{60, 700}, {1, -1}}}) {
        ZVPopupMenu* menu = addMenu(main);
        // Makes copies because C++17 doesn't let a lambda capture structured bindings by name.
        const auto answersToTaps = [&, main = main, inwards = inwards] {
            wait(0.3F);
            // Throws away what was recorded before, such as the tap on the main button, so that
            // the taps below are all that is returned.
            heard();
            for (Vec2 offset : {Vec2{60, 0}, Vec2{120, 0}, Vec2{0, 60}, Vec2{0, 120}})
                tap(main + offset.scaled(inwards));
            return heard();
        };

        EXPECT_EQ(answersToTaps(), "4");
        tap(main);
        EXPECT_EQ(heard(), "3101");
        EXPECT_EQ(answersToTaps(), "1 2 3 4");
        EXPECT_EQ(pixelAt(main), kGreen);
        tap(main);
        EXPECT_EQ(answersToTaps(), "4");
        EXPECT_EQ(pixelAt(main), kRed);
        menu->removeFromParent();
    }
}

TEST_F(ZVPopupMenuTest, ATouchElsewhereClosesItAndStillReachesThePage) {
    addSquare({600, 400})->setOnClick(record("page"));
    ZVPopupMenu* menu = addMenu({60, 60});
    menu->setAutoCloseMenu(true);
    menu->openMenu(false);
    tap({600, 400});
    EXPECT_FALSE(menu->isOpened());
    // The first tap has closed the menu and reached the page as well, so "page" is heard twice.
    tap({600, 400});
    EXPECT_EQ(heard(), "3101 page page");
}

TEST_F(ZVPopupMenuTest, AForcedCloseWinsOverButtonsThatAreStillSlidingOut) {
    ZVPopupMenu* menu = addMenu({60, 60});
    menu->openMenu(false);
    frames(2);
    menu->closeMenu(false, true);
    wait(0.3F);
    // Open, button 4 is second in the column, at (60, 180). Closed, it moves up to the first
    // place, 60 above the main button, and the slide that was under way must not carry it back
    // out.
    EXPECT_THAT(menu->getButtonByTag(4)->getPosition(), IsAt(60, 120));
}

TEST_F(ZVPopupMenuTest, RemovingAButtonClosesTheMenuAndLeavesNoGap) {
    ZVPopupMenu* menu = addMenu({60, 60});
    menu->openMenu(false);
    menu->removeItem(1);
    EXPECT_FALSE(menu->isOpened());
    // The button is gone after the closing slide, so the test waits before looking for it.
    wait(0.6F);
    EXPECT_EQ(menu->getButtonByTag(1), nullptr);
    menu->toggleMenu(false);
    wait(0.3F);
    // Button 2 was second in the row, at x = 180, and now takes the first place at 60 + 60.
    EXPECT_THAT(menu->getButtonByTag(2)->getPosition(), IsAt(120, 60));
}

}  // namespace
}  // namespace hollimo
