/*
 * Runs the scroll layers through swipes, paging, lazy loading and changes to their items, then
 * checks the track bar that shows the page. Most expectations are shared by the horizontal and the
 * vertical strip: helpers turn distances along the strip into points and positions, so a test is
 * written once and run for both axes. A strip is filled first, then put into the scene, and after
 * a swipe it needs frames to come to rest before its position is read. Items are 100 long unless a
 * test says otherwise, in a window of 300.
 */
#include "engine/scene/ColorLayer.h"
#include "framework/nodes/KVHScrollLayer.h"
#include "framework/nodes/KVTrackBar.h"
#include "framework/nodes/KVVScrollLayer.h"
#include "tests/framework/nodes/NodeStage.h"

namespace hollimo {
namespace {

class ScrollStage : public NodeStage {
protected:
    static constexpr Rect kWindow{400, 200, 300, 300};

    KVScrollItems squares(int count) {
        return KVScrollItem::createFromFiles(std::vector(count, square), kWindow.midX(), kWindow.midY(), 1);
    }
};

/// Runs for both axes. Distances count forwards: towards the end of the strip.
class KVScrollAxis : public ScrollStage, public testing::WithParamInterface<bool> {
protected:
    /// Nine squares by default: three pages, and 600 to scroll.
    void fill(const KVScrollOptions& options = {}, int count = 9) {
        strip->initWithItems(squares(count), kWindow, options);
        scene->addChild(strip);
        strip->setOnScrollStoped(record("stopped"));
    }

    /// The way that the layer, and a finger on it, go to scroll forwards.
    Vec2 forwards(float distance) const { return GetParam() ? Vec2{-distance, 0} : Vec2{0, distance}; }
    float scrolled() const { return strip->getPosition().dot(forwards(1)); }
    /// How far from the start of the window the item's middle stands in the strip.
    float placeOf(int index) const {
        // Half the window is 150, so an item in the middle of the window gives 150 before any
        // scrolling. The box is taken within the strip, which makes the result independent of how
        // far it has scrolled.
        return 150 -
               (strip->getItem(index)->getContentNode()->getBoundingBox().center() - kWindow.center()).dot(forwards(1));
    }

    // The time passes between the move and the lift, so it sets the speed of the swipe without
    // changing its length.
    void swipe(float distance, int milliseconds) {
        down(kWindow.center());
        move(kWindow.center() + forwards(distance));
        passMilliseconds(milliseconds);
        up(kWindow.center() + forwards(distance));
    }

    /// Lets the strip come to rest; gives the furthest back that it went.
    float rest() {
        float least = scrolled();
        for (int frame = 0; frame < 30; ++frame) {
            frames();
            least = std::min(least, scrolled());
        }
        return least;
    }

    // The reference keeps the strip alive in tests that take it out of the scene or leave it out.
    // The casts give both branches one type.
    RefPtr<KVScrollLayer> strip = GetParam() ? static_cast<KVScrollLayer*>(create<KVHScrollLayer>())
                                             : static_cast<KVScrollLayer*>(create<KVVScrollLayer>());
};

INSTANTIATE_TEST_SUITE_P(Both, KVScrollAxis, testing::Bool(),
                         [](const auto& axis) { return axis.param ? "Horizontal" : "Vertical"; });

TEST_P(KVScrollAxis, AQuickSwipeFlingsByWholeMultiplesAndASlowOneStaysPut) {
    fill();
    const struct {
        int milliseconds;
        float end;
    } cases[] = {{100, 240}, {150, 160}, {250, 80}, {500, 80}, {10, 600}};
    // Each run starts again from 0. At 100 ms the swipe of 80 ends at 3 * 80 = 240, at 250 ms or
    // slower it stays at 80, and at 10 ms the strip's end at 900 - 300 = 600 stops it.
    for (const auto& [milliseconds, end] : cases) {
        strip->setPosition({});
        swipe(80, milliseconds);
        rest();
        EXPECT_NEAR(scrolled(), end, 0.01) << milliseconds << " ms";
        EXPECT_EQ(heard(), "stopped");
    }
}

TEST_P(KVScrollAxis, PastAnEndItResistsOvershootsAndComesBackUnlessLimited) {
    fill();
    down(kWindow.center());
    move(kWindow.center() + forwards(-10));
    move(kWindow.center() + forwards(-20));
    // Two steps of 10 add up to 20, but past the end a part of the pull is lost.
    EXPECT_NEAR(scrolled(), -18.33, 0.01);
    up(kWindow.center() + forwards(-20));
    rest();
    EXPECT_NEAR(scrolled(), 0, 0.01);

    strip->setPosition(forwards(100));
    swipe(-80, 100);
    // A fling of 240 from 100 would lead to -140. The overshoot ends near -50 before the strip
    // comes back to 0; with the limit on, it doesn't pass the end at all.
    EXPECT_NEAR(rest(), -50, 1);
    EXPECT_NEAR(scrolled(), 0, 0.01);

    strip->setLimitScroll(true);
    swipe(-80, 100);
    EXPECT_NEAR(rest(), 0, 0.01);
}

TEST_P(KVScrollAxis, ATouchCatchesAFlingAndAPausedStripIgnoresTouches) {
    fill();
    swipe(80, 100);
    frames(3);
    down(kWindow.center());
    const float caught = scrolled();
    rest();
    EXPECT_EQ(scrolled(), caught);

    strip->pauseScroll();
    move(kWindow.center() + forwards(50));
    up(kWindow.center() + forwards(50));
    strip->resumeScroll();
    // Resuming takes effect after a delay, so this swipe right behind it is still ignored, and the
    // same swipe after 0.2 seconds counts.
    swipe(50, 500);
    EXPECT_EQ(scrolled(), caught);
    wait(0.2F);
    swipe(50, 500);
    EXPECT_NEAR(scrolled(), caught + 50, 0.01);

    // The resuming may outlive the strip.
    strip->resumeScroll();
    strip->removeFromParent();
    strip.reset();
    wait(0.2F);
}

TEST_P(KVScrollAxis, InPageModeALongSwipeTurnsThePageAndTheTrackBarFollows) {
    fill();
    auto* dots = add<KVTrackBar>();
    dots->setSpriteFile(square, square);
    strip->setPageMode(true);
    strip->setPageChangedTrackbar(dots);
    std::vector<std::pair<int, int>> changes;
    strip->setOnPageChange([&](Node*, int page, int previous) { changes.emplace_back(previous, page); });

    // A swipe of 100 falls back to its page while 101 turns it. The fourth swipe finds no page
    // after the last, so it changes nothing and must not call the callback.
    for (auto [distance, page] : {std::pair{100.F, 0}, {101, 1}, {101, 2}, {101, 2}, {-101, 1}}) {
        swipe(distance, 500);
        rest();
        EXPECT_NEAR(scrolled(), page * 300, 0.01);
        EXPECT_EQ(dots->getSelectedIndex(), page);
    }
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 1}}));

    strip->setIsPageScrollAni(false);
    // Page -1 means the last one, at 2 * 300 = 600, and the page after that is the first again.
    // With the animation off both arrive without a frame in between.
    strip->showPage(-1, false, true);
    EXPECT_NEAR(scrolled(), 600, 0.01);
    strip->showNextPage();
    EXPECT_NEAR(scrolled(), 0, 0.01);
}

TEST_P(KVScrollAxis, ItemsAreClickedOnlyInTheWindowAndNotByADrag) {
    fill({.clickable = true, .clip = true});
    std::vector<int> clicked;
    strip->setOnItemClick([&](Node* node, KVTouchEvent*) { clicked.push_back(strip->getItemIndex(node)); });
    // Items further on lie against the scrolling direction, hence the minus. This point is at 350
    // along the strip, on item 3, which the window ending at 300 leaves out.
    const Vec2 pastTheWindow = kWindow.center() - forwards(200);

    tap(kWindow.center());
    tap(pastTheWindow);
    swipe(100, 500);
    tap(kWindow.center());
    // The slow swipe of 100 brings item 2 to where item 1 was and clicks nothing itself.
    EXPECT_EQ(clicked, (std::vector{1, 2}));
    EXPECT_THAT(pixelAt(kWindow.center()), IsColor(255, 255, 255));
    EXPECT_THAT(pixelAt(pastTheWindow), IsColor(0, 0, 0));
}

TEST_P(KVScrollAxis, ALayerItemIsTouchedAnywhereInItsCell) {
    KVScrollItems items;
    for (int i = 0; i < 3; ++i) items.push_back(create<KVScrollItem>(create<KVLayer>(), 100.F, 100.F));
    strip->initWithItems(items, kWindow, {.clickable = true, .cellTouchRects = true});
    // An empty layer has no content to touch, so the cell is used: 100 along the strip and the
    // window's full 300 across. The vertical strip runs downwards from 500, which puts its second
    // cell at 300 to 400.
    EXPECT_EQ(items[1]->getContentBase()->getTouchRectInWorld(),
              GetParam() ? Rect(500, 200, 100, 300) : Rect(400, 300, 300, 100));
}

TEST_P(KVScrollAxis, ALazyStripLoadsOnlyTheNeighbouringPages) {
    writePicture(KVSprite::kPlaceholderFile, 2, 2, {});
    KVScrollItems items;
    for (int i = 0; i < 12; ++i)
        items.push_back(create<KVScrollItem>(KVSprite::spriteWithoutLoad(square), 100.F, 100.F));
    strip->initWithItems(items, kWindow, {.lazy = true});
    scene->addChild(strip);
    const auto picture = [&] {
        std::string states;
        // '#' is a visible sprite, '+' a hidden one that keeps its picture, '.' one without a
        // picture. Three cells make a page.
        for (const KVScrollItem* item : items) {
            const auto* sprite = static_cast<KVSprite*>(item->getContentNode());
            states += sprite->isVisible() ? '#' : sprite->isSpriteLoaded() ? '+' : '.';
        }
        return states;
    };
    EXPECT_EQ(picture(), "######......");
    strip->showPage(3, false, false);
    // Page 2 comes in as the neighbour of page 3. The pages left behind are hidden but stay
    // loaded.
    EXPECT_EQ(picture(), "++++++######");
    strip->showPageAndHideOther(1);
    EXPECT_EQ(picture(), "+++###++++++");
}

TEST_P(KVScrollAxis, RemovingAnItemClosesTheGapAndPullsTheStripBackIntoRange) {
    fill({.spacing = 10, .startOffset = 5}, 5);
    // Item 2 has the offset and two cells with spacing before it: 5 + 2 * 110 + 50 = 275.
    EXPECT_FLOAT_EQ(placeOf(2), 275);
    strip->showLast(false, false);
    EXPECT_FLOAT_EQ(scrolled(), 250);

    strip->removeItem(1, 0.2F, true, record("removed"));
    // An index that doesn't exist changes nothing, and its callback isn't called either.
    strip->removeItem(9, 0.2F, true, record("no such item"));
    wait(0.6F);
    EXPECT_EQ(heard(), "stopped removed stopped");
    EXPECT_EQ(strip->getChildrenCount(), 4);
    EXPECT_NEAR(placeOf(1), 165, 0.01);
    // Tags follow the indexes, so the items after the gap have to be renumbered.
    EXPECT_EQ(strip->getItem(3)->getContentNode()->getTag(), 3);
    // With four items the strip is 440 long, which leaves 140 to scroll; from 250 it has to be
    // pulled back.
    EXPECT_NEAR(scrolled(), 140, 0.01);
}

TEST_P(KVScrollAxis, AnInsertedItemJoinsOnceTheOthersHaveMadeRoom) {
    fill({}, 3);
    KVSprite* newcomer = addSquare(kWindow.center());
    strip->insertItem(1, create<KVScrollItem>(newcomer, 120.F, 120.F), 0.2F, record("inserted"), 0.1F);
    wait(0.2F);
    // The delay of 0.1 and the 0.2 for making room are not over yet, so the newcomer still belongs
    // to the scene.
    EXPECT_EQ(newcomer->getParent(), scene);
    wait(0.2F);
    EXPECT_EQ(heard(), "stopped inserted");
    EXPECT_EQ(newcomer->getParent(), strip);
    // The cell of 120 starts at 100, so its middle is at 160, and the next item moves to 100 + 120
    // + 50 = 270.
    EXPECT_NEAR(placeOf(1), 160, 0.01);
    EXPECT_NEAR(placeOf(2), 270, 0.01);
    EXPECT_FLOAT_EQ(strip->getMaxPosition() - strip->getMinPosition(), 120);
}

TEST_P(KVScrollAxis, ItemsThatAreMissingOrTakenBackOnTheirWayInNeverShow) {
    KVScrollItems items = squares(2);
    items.insert(items.begin() + 1, nullptr);
    strip->initWithItems(items, kWindow);
    scene->addChild(strip);
    strip->addItem(nullptr, 0);
    strip->addItem(squares(1).front(), 0.2F);
    // Item 2 is still on its way in. Removing it at once must also stop its arrival, or it would
    // turn up as a third child later.
    strip->removeItem(2, 0, true);
    rest();
    EXPECT_EQ(strip->getItemCount(), 2);
    EXPECT_EQ(strip->getChildren().size(), 2U);
    EXPECT_NEAR(placeOf(1), 150, 0.01);
}

TEST_P(KVScrollAxis, ALargerWindowPullsTheStripBackAndTakesTouches) {
    fill({.clip = true});
    strip->showLast(false, false);
    EXPECT_NEAR(scrolled(), 600, 0.01);
    strip->setScrollRect({300, 100, 500, 500});
    rest();
    // A window of 500 leaves 900 - 500 = 400 to scroll.
    EXPECT_NEAR(scrolled(), 400, 0.01);

    const Vec2 corner{310, 110};
    down(corner);
    move(corner + forwards(-50));
    EXPECT_NEAR(scrolled(), 350, 0.01);
}

TEST_P(KVScrollAxis, ChildrenBecomeItemsInTheOrderInWhichTheyStand) {
    strip->setPosition(kWindow.origin);
    strip->setContentSize(kWindow.size);
    auto* backdrop = create<ColorLayer>(kBlue, kWindow.size);
    backdrop->setIgnoreAnchorPointForPosition(false);
    strip->getProtectedNode()->addChild(backdrop, 0, KVScrollLayer::kBackgroundTag);
    strip->lockLayerJsonBackground();
    for (float place : {550, 70, 210}) addSquare(kWindow.size.center() - forwards(place - 150), strip);
    strip->initWithSubNodes(true);
    scene->addChild(strip);

    std::vector<float> cells;
    for (const KVScrollItem* item : strip->getItems())
        cells.push_back(std::abs(item->getCellSize().toVec2().dot(forwards(1))));
    // Sorted, the squares cover 20 to 120, 160 to 260 and 500 to 600. Cells meet halfway between
    // neighbours, at 140 and 380, and the last ends with its square at 600, which gives 140, 240
    // and 220.
    EXPECT_EQ(cells, (std::vector<float>{140, 240, 220}));
    EXPECT_EQ(strip->getPosition(), kWindow.origin);

    swipe(140, 20);
    rest();
    EXPECT_THAT(strip->getPosition() - kWindow.origin - forwards(300), IsAt(0, 0));
    // The strip has scrolled by 300, but the locked background still fills the window.
    EXPECT_THAT(backdrop->getWorldBoundingBox().origin, IsAt(400, 200));
}

TEST_F(ScrollStage, ASliverPastTheLastWholePageIsNoPage) {
    // The rest beyond two pages is 12 in the first case and 18 in the second; the smaller one is
    // dropped.
    for (auto [length, pages] : {std::pair{2.04F, 2}, {2.06F, 3}}) {
        auto* strip = create<KVHScrollLayer>();
        strip->initWithItems({create<KVScrollItem>(create<KVLayer>(), length * 300, 100.F)}, kWindow);
        EXPECT_EQ(strip->getPageCount(), pages);
    }
}

TEST_F(ScrollStage, AnEmptyStripStaysWhereItIsPut) {
    auto* strip = create<KVVScrollLayer>();
    strip->setPosition({30, 40});
    strip->initWithSubNodes(false);
    scene->addChild(strip);
    EXPECT_THAT(strip->getPosition(), IsAt(30, 40));
    EXPECT_EQ(strip->getCurrentPageFirstItem(), nullptr);
}

TEST_F(ScrollStage, ATrackBarShowsItsMarkerInPlaceOfTheSelectedStep) {
    auto* bar = add<KVTrackBar>();
    bar->setPosition({140, 110});
    bar->setSpriteFile(writePicture("step.png", 40, 40, kBlue), writePicture("marker.png", 40, 40, kRed), 0.5F, 10);
    const auto picture = [&] {
        std::string steps;
        for (int x : {110, 140, 170}) steps += pixelAt({x, 110}) == kRed ? '#' : pixelAt({x, 110}) == kBlue ? 'o' : ' ';
        return steps;
    };

    bar->setCount(3);
    // Steps of 40 at scale 0.5 with gaps of 10 take 3 * 20 + 2 * 10 = 80.
    EXPECT_EQ(bar->getContentSize(), Size(80, 20));
    EXPECT_EQ(picture(), "o#o");
    bar->setSelectIndex(2);
    // Index 3 is outside the three steps, so the marker stays where it was.
    bar->setSelectIndex(3);
    EXPECT_EQ(picture(), "oo#");
    bar->cloneToNode(scene, 0, false, false);
    bar->removeFromParent();
    EXPECT_EQ(picture(), "oo#");
}

}  // namespace
}  // namespace hollimo
