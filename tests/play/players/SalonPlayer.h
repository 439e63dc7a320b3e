#pragma once

#include <cmath>
#include <span>

#include "framework/nodes/KVButton.h"
#include "framework/nodes/KVSprite.h"
#include "game/minigames/p001/P001.h"
#include "game/shell/role/Role.h"
#include "tests/support/Player.h"

namespace hollimo {

/// Washes, dries, styles and dresses the performer, and poses for every photographer.
struct SalonPlayer : virtual Player {
    void arrive() {
        page = findAllOf<P001>().at(0);
        role = findAllOf<Role>().at(0);
        wait(2);
    }

    // Looking

    bool canGoOn() const { return page->getNextButton()->isEnabled(); }
    Vec2 crown() const { return role->getBoneWorldPosition("smp"); }
    static Vec2 placeOf(const Node* node) {
        return present(node).getParent()->convertToWorldSpace(node->getPosition());
    }

    /// A photographer whose frame is fully there, or null.
    Node* readyPhotographer(bool withRequest = false) const {
        for (const char* name : {"framelayer01", "framelayer02"}) {
            const Node* frame = find(name) ? find("frame", find(name)) : nullptr;
            if (frame && frame->getOpacity() == 255 && (!withRequest || requestOf(find(name)) != 0)) return find(name);
        }
        return nullptr;
    }
    /// The pose in the photographer's bubble; 0 without one.
    int requestOf(Node* photographer) const {
        const auto* icon = static_cast<KVSprite*>(&present(find("request", photographer)));
        const std::string& file = icon->getSpriteFileName();
        return icon->getOpacity() > 0 ? file[file.size() - sizeof ".png"] - '0' : 0;
    }

    // Touching

    void goOn() {
        ASSERT_TRUE(waitUntil([&] { return canGoOn(); }));
        tap(centerOf(page->getNextButton()));
    }
    /// Wiggles a finger that is down about a point, until the time is up or the job is done.
    void wiggle(Vec2 around, float seconds, const Condition& done = {}) {
        for (int frame = 0; frame < seconds * 60 && !(done && done()); ++frame, frames()) {
            move(around + Vec2{30 * std::sin(frame / 8.F), 0});
        }
    }
    /// Holds a tool to the head for a while; the finger stays down.
    void useTool(const char* name, float seconds) {
        ASSERT_TRUE(waitUntil([&] { return isTouchable(name); }));
        const Vec2 grip = placeOf(find(name)), beside = crown() + Vec2{250, -60};
        down(grip);
        frames(8);
        slide(grip, beside);
        wiggle(beside, seconds, [&] { return !isTouchable(name); });
    }
    void lift() { up(crown()); }
    /// Walks to so far beside a photographer and strikes the pose; false when the frame went first.
    bool pose(Node* photographer, int number, float beside = 0) {
        const auto offered = [&] { return find("poses") && find("poses")->getOpacity() == 255; };
        tap({present(photographer).getPositionX() + beside, 300});
        wait(0.3F);
        if (!waitUntil(offered, 2)) return false;
        tap(centerOf(find("poses")->getChildByTag(number)));
        return true;
    }

    // The steps, each from its beginning to that of the next

    void shampoo() {
        ASSERT_TRUE(tap("item02/ico01"));
        goOn();
        // A click doesn't count until the bottle is back.
        wait(0.3F);
        if (canGoOn()) goOn();
    }
    void rub() {
        down(crown());
        wiggle(crown(), 10, [&] { return canGoOn(); });
        lift();
        goOn();
    }
    void rinse() {
        useTool("water", 6);
        lift();
    }
    void dry() {
        useTool("blower", 6);
        lift();
        wait(2.5F);
    }
    void style() {
        ASSERT_TRUE(tap("style04/hairstyle"));
        wait(1.5F);
        look("styling");
        goOn();
        ASSERT_TRUE(waitFor("dressLayer"));
    }
    void dress() {
        ASSERT_TRUE(tap("UILayer/02/icon"));
        wait(1);
        look("dressing");
        goOn();
        ASSERT_TRUE(waitUntil([&] { return readyPhotographer(); }));
    }
    void poseOnce() {
        ASSERT_TRUE(pose(readyPhotographer(), 1));
        wait(1.8F);
    }
    void poseForEverybody() {
        while (find("time01")) {
            Node* photographer = readyPhotographer();
            if (photographer && pose(photographer, std::max(requestOf(photographer), 1))) wait(1.7F);
            frames();
        }
        wait(1.2F);
    }
    void pickPhoto() { ASSERT_TRUE(tap("album/snapshot")); }

    static constexpr void (SalonPlayer::*kSteps[])() = {
        &SalonPlayer::shampoo,  &SalonPlayer::rub,   &SalonPlayer::rinse,    &SalonPlayer::dry,
        &SalonPlayer::style,    &SalonPlayer::dress, &SalonPlayer::poseOnce, &SalonPlayer::poseForEverybody,
        &SalonPlayer::pickPhoto};
    static constexpr int kUpToRinsing = 2, kUpToHairstyle = 4, kUpToCatwalk = 6;

    void play(int steps) {
        for (const auto step : std::span(kSteps).first(steps)) {
            if (!testing::Test::HasFatalFailure()) (this->*step)();
        }
    }

    /// From the page's arrival until the verdict is due.
    void playToTheEnd() {
        arrive();
        play(std::size(kSteps));
    }

    RefPtr<P001> page;
    RefPtr<Role> role;
};

}  // namespace hollimo
