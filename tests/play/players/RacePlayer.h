#pragma once

#include "game/minigames/p002/P002.h"
#include "game/minigames/p002/P002Race.h"
#include "tests/support/Player.h"

namespace hollimo {

/// Jumps over everything in the way.
struct RacePlayer : virtual Player {
    static constexpr Vec2 kAnywhere{900, 560};

    void arrive() {
        page = findAllOf<P002>().at(0);
        lead = findAllOf<P002Base>().at(0)->getLead();
    }

    static float xOf(const Node* node) { return node->convertToWorldSpaceAR({}).x; }

    /// How far ahead the next mud or block of the child's lane lies.
    float wayToObstacle() const {
        float nearest = P002Base::kTrackLength;
        for (const P002Buff* buff : lead->getBuffs()) {
            const float way = xOf(buff) - xOf(lead);
            if (way > 0 && !buff->getCollided() && buff->getBuffType() != BuffType::Shoes) {
                nearest = std::min(nearest, way);
            }
        }
        return nearest;
    }

    /// Taps for every obstacle, by turns very early, in good time and at the last moment.
    void jumpUntil(const Condition& done) {
        constexpr float kTapDistances[] = {560, 350, 170};
        for (int jumps = 0; !done(); ++jumps) {
            const auto isDue = [&] {
                if (find("finger")) return true;  // The tutorial waits for a jump.
                return lead->isPlayingParam(RoleBase::kRun) && wayToObstacle() < kTapDistances[jumps % 3];
            };
            ASSERT_TRUE(waitUntil([&] { return done() || isDue(); }));
            if (!done()) tap(kAnywhere);
        }
    }

    /// From the page's arrival until the verdict is due.
    void playToTheEnd() {
        arrive();
        jumpUntil([&] { return lead->getGameOver(); });
    }

    RefPtr<P002> page;
    RefPtr<P002Role> lead;
};

}  // namespace hollimo
