#pragma once

#include <set>

#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"
#include "framework/nodes/KVSprite.h"
#include "game/minigames/p003/P003.h"
#include "tests/support/Player.h"

namespace hollimo {

/// Dresses the giraffe as each photo asks, and votes.
struct PhotoShowPlayer : virtual Player {
    P003& page() { return *findAllOf<P003>().at(0); }
    std::string textOf(std::string_view path) { return dynamic_cast<Label&>(get(path)).getString(); }
    size_t countPhotos() { return findAllOf<RenderTexture>().size(); }
    Node* findLastPhoto() { return countPhotos() > 0 ? findAllOf<RenderTexture>().back() : nullptr; }

    std::vector<KVSprite*> copies() { return findAllOf<KVSprite>(find("Panel_12")); }
    /// The item of the photo that looks like the copy, if it is shown.
    Node* markOf(const Node* copy) { return find("giraffePhoto/" + copy->getName()); }
    /// A copy that the photo asks for, or one that it doesn't.
    KVSprite* findCopy(bool wanted) {
        for (KVSprite* copy : copies()) {
            if (copy->isTouchableNow() && (markOf(copy) != nullptr) == wanted) return copy;
        }
        return nullptr;
    }
    KVSprite* waitForCopy(bool wanted) {
        return waitUntil([&] { return findCopy(true) != nullptr; }) ? findCopy(wanted) : nullptr;
    }

    /// Puts a finger on the copy, first pushing aside whatever lies on it.
    Vec2 grab(KVSprite* copy) {
        const Rect bar = get("Panel_12").getWorldBoundingBox();
        for (int pushed = 0; pushed < 20; ++pushed) {
            const Vec2 point = centerOf(copy);
            down(point);
            if (copy->getLocalZOrder() > 10) break;
            const Vec2 aside{bar.midX(), point.y > bar.midY() ? bar.minY() + 10 : bar.maxY() - 10};
            move(aside);
            up(aside);
        }
        return centerOf(copy);
    }
    void carry(KVSprite* copy, Vec2 to) {
        slide(grab(copy), to, 12);
        up(to);
    }
    void placeItem() {
        KVSprite* copy = waitForCopy(true);
        ASSERT_TRUE(copy);
        placed.insert(copy->getName());
        carry(copy, centerOf(markOf(copy)));
    }
    void takePhoto() {
        const Node* before = findLastPhoto();
        for (int item = 0; item < 3; ++item) ASSERT_NO_FATAL_FAILURE(placeItem());
        ASSERT_TRUE(waitUntil([&] { return findLastPhoto() != before; }, 1));
    }

    bool waitForPair() {
        const auto isThere = [&] { return find("voteLayerL") && find("voteLayerL")->getPositionX() > 400; };
        if (!waitUntil([&] { return !find("persent_bg") && isThere(); }, 120)) return false;
        wait(1);
        return true;
    }

    /// From the page's arrival until the verdict is due.
    void playToTheEnd() {
        for (int photo = 0; photo < 7; ++photo) ASSERT_NO_FATAL_FAILURE(takePhoto());
        for (int vote = 0; vote < 5; ++vote)
            ASSERT_TRUE(waitForPair() && tap("voteLayerL/button") && waitFor("persent_bg"));
    }

    /// The names of the items that have been photographed.
    std::set<std::string> placed;
};

}  // namespace hollimo
