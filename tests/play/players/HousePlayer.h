#pragma once

#include "engine/scene/View.h"
#include "game/home/bar/DScrollLayer.h"
#include "game/home/house/Room.h"
#include "game/home/page/P032.h"
#include "tests/support/Player.h"

namespace hollimo {

/// Goes in and out of the houses, and takes things from the item bar.
struct HousePlayer : virtual Player {
    using ItemType = DScrollUtil::ItemType;

    // Coming and going

    P032& page() const { return *findAllOf<P032>().at(0); }
    bool isInTown() const {
        return currentPage() == toInt(GameNumber::Houses) && !page().hasRoomWithStatus(RoomScaleStatus::Big) &&
               page().getTouchOn();
    }
    [[nodiscard]] bool waitForTown() {
        return waitUntil([&] { return isInTown(); }, 60);
    }
    [[nodiscard]] bool knock(int house) {
        if (!waitForTown()) return false;
        room = page().getRoomWithIndex(house);
        tap(centerOf(room));
        return room->isBigRoom();
    }
    [[nodiscard]] bool enter(int house) {
        if (!knock(house) || !waitFor("houseUI")) return false;
        wait(1.1F);  // The bar rolls back.
        return true;
    }
    [[nodiscard]] bool leave() { return tap("backButton") && waitForTown(); }
    /// On the very first start: goes into the house that the hint points at, and out again.
    [[nodiscard]] bool followHint() {
        if (!waitForPage(toInt(GameNumber::Houses))) return false;
        wait(4);
        tap(centerOf(page().getRoomWithIndex(1)));
        return leave();
    }

    // The room

    DScrollLayer& row() const { return *findAllOf<DScrollLayer>().at(0); }
    /// Scrolls the bar until the item is well in view; null when it never comes.
    DScrollItem* scrollTo(ItemType type, int index) {
        return scrollUntil(
            [&](const DScrollItem& item) { return item.getItemType() == type && item.getItemIndex() == index; });
    }
    DScrollItem* scrollUntil(const std::function<bool(const DScrollItem&)>& isWanted) {
        const Rect screen = View::instance().getVisibleRect();
        for (int pull = 0; pull < 30; ++pull) {
            for (auto* item : findAllOf<DScrollItem>(&row())) {
                const bool inView = std::abs(centerOf(item).x - screen.midX()) < screen.size.width / 2 - 50;
                if (inView && isWanted(*item)) return item;
            }
            down({900, 55});
            slide({900, 55}, {500, 55}, 4);
            slide({500, 55}, {499, 55}, 2);
            up({499, 55});
            frames(2);
        }
        return nullptr;
    }
    [[nodiscard]] bool pullOut(ItemType type, int index, Vec2 to) {
        const DScrollItem* item = scrollTo(type, index);
        if (!item) return false;
        const Vec2 from = centerOf(item), above = from + Vec2{0, 30};
        down(from);
        slide(from, above, 2);
        slide(above, to + Vec2{0, 15}, 8);  // It came loose after the first step.
        up(to + Vec2{0, 15});
        wait(0.25F);
        return true;
    }

    /// In the open house: taps the game's invitation, or the star that has taken its place, and waits for the game.
    [[nodiscard]] bool acceptInvitation(GameNumber game) {
        const DScrollItem* item =
            scrollUntil([&](const DScrollItem& each) { return each.canClone() && each.getItemIndex() == toInt(game); });
        if (!item) return false;
        tap(centerOf(item));
        return waitForPage(toInt(game));
    }
    /// Taps the stars that have come out of a gift, and waits until they have flown away.
    [[nodiscard]] bool collectStars() {
        for (const Node* star : findAll("star", room)) {
            down(centerOf(star));
            up(centerOf(star));
        }
        return waitUntil([&] { return !find("star", room); });
    }

    RefPtr<Room> room;
};

}  // namespace hollimo
