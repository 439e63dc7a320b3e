/*
 * Plays the magic show by touches in a fixed order: the tower's two bars, two dot patterns, the
 * firefly flight and six shots at the flowers. Each stage leaves the page where the next one can
 * begin, so the methods can't be called in another order. The steps find their nodes by name or
 * type and wait for the page to answer, with fatal failures passed up by ASSERT_NO_FATAL_FAILURE.
 */
#pragma once

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/View.h"
#include "framework/nodes/KVButton.h"
#include "game/minigames/p005/ControlBoneSkeletonAnimation.h"
#include "tests/support/Player.h"

namespace hollimo {

/// Decorates the tower, joins the dots, catches the fireflies and hits the flowers.
struct MagicShowPlayer : virtual Player {
    // The tower

    void arrive() {
        wait(1.2F);
        look("rising");
        wait(2.6F);
    }

    // Builds a path of bar and two-digit number: "roofLayer" and 2 give "roofLayer/02".
    Vec2 icon(const std::string& bar, int number) { return centerOf(find(bar + "/0" + std::to_string(number))); }
    bool offersNext() { return findAllOf<PBase>().at(0)->getNextButton()->isEnabled(); }

    void decorate(const std::string& bar) {
        for (int number = 1; number <= 3; ++number) {
            // The way on must still be closed before the first, second and third tap; only after
            // the third does the tap on "next" have to succeed.
            EXPECT_FALSE(offersNext());
            tap(icon(bar, number));
            wait(0.9F);
        }
        look(bar);
        ASSERT_TRUE(tap("next", 1));
        wait(1.6F);
    }

    void decorateTower() {
        for (const char* bar : {"windowsLayer", "roofLayer"}) ASSERT_NO_FATAL_FAILURE(decorate(bar));
        look("clapperboard");
        ASSERT_TRUE(waitFor("dot", 6));
        wait(1.8F);
    }

    // The dots

    std::vector<Vec2> dots() {
        // Positions are copied out, so joinDots can go on with them whatever becomes of the nodes
        // during the drag. The order in which findAll yields the dots is the order in which they
        // are joined.
        std::vector<Vec2> places;
        for (const Node* dot : findAll("dot")) {
            if (isShown(dot)) places.push_back(centerOf(dot));
        }
        return places;
    }

    void joinDots() {
        const std::vector<Vec2> places = dots();
        ASSERT_FALSE(places.empty());
        down(places[0]);
        for (size_t next = 1; next < places.size(); ++next) {
            slide(places[next - 1], places[next], 6);
            if (next == 3) look("joining");
        }
        look("joined");
        up(places.back());
        wait(2.8F);
    }

    // The fireflies

    float progress() { return findAllOf<ProgressTimer>().at(0)->getPercentage(); }

    void takeOff() {
        for (int pattern = 0; pattern < 2; ++pattern) ASSERT_NO_FATAL_FAILURE(joinDots());
        look("take-off");
        ASSERT_TRUE(waitFor("firefly", 4));
    }

    /// Keeps the net at the height of the next firefly.
    void catchFireflies() {
        const Node* performer = &get("roleLayer/role");
        const Node* carrier = &get("carrier");
        Vec2 finger{600, 200};
        down(finger);
        for (int frame = 1; progress() < 100; ++frame, frames()) {
            // Ends the flight with a failure in round 5400, so a progress that stands still can't
            // hang the test.
            ASSERT_LT(frame, 90 * 60);
            const Vec2 net = performer->getPosition() + Vec2{100, 190};
            for (const Node* firefly : carrier->getChildren()) {
                // Fireflies left of the net have been passed. The first remaining one in the
                // carrier's order sets the height, and the break keeps later ones from pulling the
                // finger elsewhere.
                if (firefly->getName() != "firefly" || centerOf(firefly).x < net.x) continue;
                // At most 12 a round: with a gap of 30, and a net that follows the finger exactly,
                // the steps are 12, 12 and 6.
                finger.y += std::clamp(centerOf(firefly).y - net.y, -12.F, 12.F);
                break;
            }
            move(finger);
            if (frame % 200 == 0 && frame <= 800) look("flight");
        }
        wait(1);
        EXPECT_EQ(progress(), 100);
        // The finger stays down until the light dots have appeared, and is lifted only then.
        ASSERT_TRUE(waitFor("lightDot", 5));
        up(finger);
        wait(0.3F);
        look("dark");
    }

    // The flowers

    /// Taps when the arm points as wanted.
    void shootWhen(const std::function<bool(float aim, Vec2 wand)>& isWanted) {
        const auto* archer = findAllOf<P005::ControlBoneSkeletonAnimation>().at(0);
        auto* wand = findAllOf<KVSkeletonAnimation>(find("roleLayer")).at(0);
        ASSERT_TRUE(waitUntil([&] { return isWanted(archer->getAim(), wand->getBoneWorldPosition("magicPoint")); }, 3));
        tap({700, 400});
        wait(0.3F);
        const size_t shots = findAll("shot").size();
        tap({700, 400});
        // At most as many, not equally many, because an earlier shot may vanish in the meantime.
        EXPECT_LE(findAll("shot").size(), shots) << "a tap while reloading does nothing";
        wait(0.4F);
        if (m_shots++ == 0) look("shot");
    }

    /// Once the two upper flowers are open.
    void miss() {
        shootWhen([](float aim, Vec2) { return aim < -5; });
    }

    void hit(int flower) {
        const Vec2 blossom = centerOf(find("f_0" + std::to_string(flower) + "/collision"));
        EXPECT_TRUE(View::instance().getVisibleRect().contains(blossom + Vec2{80, 80}));
        // The aim has the opposite sign of the angle from wand to blossom, so the two cancel out
        // when the arm is right. For a blossom at 30 degrees an aim of -29.5 will do, one of -28
        // won't. The wand's place is read anew for each check, since it can move with the arm.
        shootWhen([&](float aim, Vec2 wand) { return std::abs(aim + toDegrees((blossom - wand).angle())) < 1; });
        wait(1);
    }

    /// From the page's arrival until the verdict is due.
    void playToTheEnd() {
        arrive();
        ASSERT_NO_FATAL_FAILURE(decorateTower());
        ASSERT_NO_FATAL_FAILURE(takeOff());
        ASSERT_NO_FATAL_FAILURE(catchFireflies());
        // Two rounds over the three flowers, so each is hit twice with the others in between.
        for (const int flower : {1, 2, 3, 1, 2, 3}) ASSERT_NO_FATAL_FAILURE(hit(flower));
    }

private:
    int m_shots = 0;
};

}  // namespace hollimo
