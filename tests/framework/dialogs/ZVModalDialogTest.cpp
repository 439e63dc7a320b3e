/*
 * Shows a dialog over a page that has its own button and back key, and checks who answers taps and
 * key presses in each phase. The callbacks of page, button and dialog all write to one record,
 * which heard() returns and empties, so each expectation covers what happened since the last one.
 * The content is scaled by 2 to tell its own scale from that of an animation.
 */
#include "framework/dialogs/ZVModalDialog.h"
#include "framework/dialogs/ZVToolbar.h"
#include "tests/framework/nodes/NodeStage.h"

namespace hollimo {
namespace {

class ZVModalDialogTest : public NodeStage {
protected:
    static constexpr Vec2 kInside{600, 400}, kOutside{100, 100};

    ZVModalDialogTest() {
        addSquare(kOutside)->setOnClick(record("page"));
        scene->addChild(ZVToolbar::createBackKey(record("page-back")));
        content->setPosition(kInside);
        content->setScale(2);
        button->setOnClick(record("button"));
    }

    ZVModalDialog* addDialog(bool removeOnClose) {
        auto* dialog = add<ZVModalDialog>(content, removeOnClose);
        dialog->setOnDialogShown(record("shown"));
        dialog->setOnDialogClose(record("closing"));
        return dialog;
    }

    ZVModalDialog* addShownDialog() {
        ZVModalDialog* dialog = addDialog(false);
        dialog->show(ZVModalDialogAnimationType::Pop);
        wait(1);
        EXPECT_EQ(heard(), "shown");
        return dialog;
    }

    std::string answerToBackKey() {
        // A second has to pass first, since toolbars ignore back presses that follow each other
        // too quickly.
        passMilliseconds(1000);
        press(Key::Back);
        return heard();
    }

    KVSprite* content = create<KVSprite>(square);
    // Declared after content because members are initialized in that order and the button needs
    // its parent.
    KVSprite* button = addSquare({50, 50}, content);
};

TEST_F(ZVModalDialogTest, DimsAndBlocksThePageOnlyWhileItShowsAndCanBeShownAgain) {
    ZVModalDialog* dialog = addDialog(false);
    // Moves the dialog's origin past kOutside, so a mask that merely started at the origin would
    // miss the point (100, 100) tested below.
    dialog->setPosition({200, 150});
    const auto answersToTaps = [&] {
        tap(kOutside);
        tap(content->getPositionWorld());
        return heard();
    };

    for (auto type : {ZVModalDialogAnimationType::EaseBack, ZVModalDialogAnimationType::Pop}) {
        EXPECT_EQ(answersToTaps(), "page");
        dialog->show(type);
        EXPECT_TRUE(dialog->isShowing() && !dialog->isShown());
        wait(0.6F);
        EXPECT_TRUE(dialog->isShown());
        EXPECT_EQ(answersToTaps(), "shown button");
        EXPECT_THAT(content->getScaleXY(), IsAt(2, 2));
        EXPECT_THAT(pixelAt(kOutside), IsColor(105, 105, 105));
        EXPECT_THAT(pixelAt(content->getPositionWorld()), IsColor(255, 255, 255));

        dialog->close();
        dialog->close();
        // The second close() adds no second report, and during the closing animation neither the
        // page nor the dialog's button answers.
        EXPECT_EQ(answersToTaps(), "closing");
        wait(0.7F);
        EXPECT_FALSE(dialog->isShowing());
    }
}

TEST_F(ZVModalDialogTest, ClosesAsItWasShownUnlessToldOtherwise) {
    ZVModalDialog* dialog = addShownDialog();
    dialog->close();
    wait(1);
    // The Pop close ends at a tenth of the content's scale of 2. Below, the type given to close()
    // wins over the one given to show() and ends at a quarter.
    EXPECT_NEAR(content->getScale(), 0.2, 0.01);
    dialog->show(1);
    dialog->close(2);
    wait(1);
    EXPECT_NEAR(content->getScale(), 0.5, 0.01);
}

TEST_F(ZVModalDialogTest, AnUnknownTypeShowsOnlyTheMaskAndADialogMayRemoveItself) {
    const WeakPtr<ZVModalDialog> dialog = addDialog(true);
    dialog->show(0);
    wait(1);
    EXPECT_FALSE(content->isVisible());
    dialog->close();
    wait(0.8F);
    // No "shown" comes before it, as would be the case with a known type.
    EXPECT_EQ(heard(), "closing");
    EXPECT_EQ(dialog.get(), nullptr);
}

TEST_F(ZVModalDialogTest, TheBackKeyClicksItsBackButtonOrElseCloses) {
    ZVModalDialog* dialog = addShownDialog();
    button->setTag(ZVToolbar::kBackTag);
    EXPECT_EQ(answerToBackKey(), "button");
    button->setEnabled(false);
    // A disabled back button still uses up the key: the dialog neither closes nor lets the page
    // have it.
    EXPECT_EQ(answerToBackKey(), "");

    dialog->setKeyEscapeClose(false);
    EXPECT_EQ(answerToBackKey(), "page-back");
    dialog->setKeyEscapeClose(true);
    button->setTag(1);
    EXPECT_EQ(answerToBackKey(), "closing");
    wait(1);
    EXPECT_EQ(answerToBackKey(), "page-back");
}

TEST_F(ZVModalDialogTest, AClickOutsideIsReportedOrCloses) {
    ZVModalDialog* dialog = addShownDialog();
    dialog->setOnClickOutside(record("outside"));
    tap(kOutside);
    dialog->setClickOutsideClose(true);
    tap(kInside);
    // Once outside clicks close the dialog, they are no longer reported as "outside".
    tap(kOutside);
    EXPECT_EQ(heard(), "outside button closing");
}

}  // namespace
}  // namespace hollimo
