#pragma once

#include "engine/core/Text.h"
#include "framework/nodes/KVScrollLayer.h"
#include "framework/nodes/KVSprite.h"
#include "tests/support/Player.h"

namespace hollimo {

/// Takes a photo, makes a poster of it and scans that.
struct PosterPlayer : virtual Player {
    static constexpr const char* kBackgrounds = "flyitemsLayer_posterbg";
    static constexpr const char* kTitles = "flyitemsLayer_title";
    static constexpr const char* kOrnaments = "flyitemsLayer_orn";

    void arrive() {
        ASSERT_TRUE(waitUntil([&] { return isTouchable("UILayer/01/icon"); }));
    }
    void next() { ASSERT_TRUE(tap("next")); }
    bool canGoOn() { return isTouchable("next"); }
    KVSprite* sprite(std::string_view path) { return dynamic_cast<KVSprite*>(find(path)); }
    KVSprite* poster() { return sprite("haibao/posterbg_07"); }
    Vec2 onPoster(float x, float y) { return poster()->convertToWorldSpace({x, y}); }

    /// A tap on the camera or a lamp.
    void press(const std::string& name) {
        const std::string path = "01/" + name;
        ASSERT_TRUE(waitUntil([&] { return isTouchable(path); }));
        tap(centerOf(find(path + "/kuq")));
    }

    void takePhoto() {
        press("camera");
        ASSERT_TRUE(waitUntil([&] { return canGoOn(); }));
    }

    KVSprite* waitForPhoto() {
        EXPECT_TRUE(waitUntil([&] { return find("roleMember") && sprite("roleMember")->isEnabled(); }));
        return sprite("roleMember");
    }

    /// The least that opens the way on: a tap on the photo and one on the frame's handle.
    void touchPhoto() {
        tap(centerOf(waitForPhoto()));
        ASSERT_TRUE(tap("big"));
    }

    KVScrollLayer* waitForBar(const std::string& bar) {
        const auto panel = [&] { return dynamic_cast<KVScrollLayer*>(find(bar + "/pannel")); };
        EXPECT_TRUE(waitUntil([&] { return panel() && !panel()->isScrollPaused(); }));
        return panel();
    }

    KVSprite* icon(const std::string& bar, int number) {
        waitForBar(bar);
        return sprite(format("%s/%02d/ico01", bar.c_str(), number));
    }

    void choose(const std::string& bar, int number) {
        tap(centerOf(icon(bar, number)));
        ASSERT_TRUE(waitUntil([&] { return canGoOn(); }));
    }

    void pullOut(KVSprite* icon, Vec2 to) {
        const Vec2 from = centerOf(icon), outside = from - Vec2{120, 0};
        down(from);
        slide(from, outside, 6);
        slide(outside, to);
        up(to);
    }

    void undo() { ASSERT_TRUE(tap("02/revocation")); }

    /// From the dress-up board to the ornaments with the least effort, taking back what had to be chosen.
    void hurryToOrnaments() {
        next();
        takePhoto();
        next();
        touchPhoto();
        for (const char* bar : {kBackgrounds, kTitles}) {
            next();
            choose(bar, 1);
            undo();
        }
        next();
    }

    /// Sweeps over the poster from the top, row by row, and lets go. Answers whether that has ended the scan.
    bool scan(int rows) {
        EXPECT_TRUE(waitFor("cover"));
        const Rect area = get("02/haibao").getWorldBoundingBox();
        const Vec2 lensToGrip = centerOf(find("adsorb_ point")) - centerOf(find("crash_point"));
        Vec2 finger = centerOf(find("adsorb_ point"));
        down(finger);
        for (int turn = 0; turn < 2 * rows; ++turn) {
            const float x = (turn + 1) / 2 % 2 == 0 ? area.maxX() - 10 : area.minX() + 10;
            const Vec2 corner = Vec2{x, area.maxY() - 20 - 40.F * static_cast<float>(turn / 2)} + lensToGrip;
            slide(std::exchange(finger, corner), corner, turn % 2 == 0 && turn > 0 ? 2 : 14);
        }
        up(finger);
        return !find("cover");
    }

    /// From the page's arrival until the verdict is due.
    void playToTheEnd() {
        arrive();
        next();
        takePhoto();
        next();
        touchPhoto();
        for (const char* bar : {kBackgrounds, kTitles, kOrnaments}) {
            next();
            ASSERT_NO_FATAL_FAILURE(choose(bar, 2));
        }
        next();
        ASSERT_TRUE(scan(10));
    }
};

}  // namespace hollimo
