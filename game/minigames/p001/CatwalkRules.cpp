/*
 * Holds the catwalk's rules as plain calculations without state, apart from the random choice of a
 * stand.
 */
#include "game/minigames/p001/CatwalkRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "game/data/Chance.h"

namespace hollimo {

float CatwalkRules::pickStand(float otherFrameX) {
    constexpr float kFrameGap = 330;
    // The ends are 662 apart and two gaps are 660, so one end is free wherever the other frame is,
    // and pickOne never gets an empty list.
    static_assert(kStands.back() - kStands.front() >= 2 * kFrameGap, "one of the ends must always be free");
    std::vector<float> free;
    std::ranges::copy_if(kStands, std::back_inserter(free),
                         [otherFrameX](float x) { return std::abs(x - otherFrameX) >= kFrameGap; });
    return pickOne(free);
}

int CatwalkRules::getRequestChance(int framesShown) {
    if (framesShown <= 1) return 0;
    if (framesShown < 6) return 40;
    return framesShown < 10 ? 50 : 60;
}

bool CatwalkRules::isGoodPhoto(float distance, float frameWidth, float performerWidth) {
    constexpr float kGoodQuality = 60;
    // At this distance frame and performer just touch. With widths of 300 and 100 it is 200, and a
    // photo is good up to 80 from the middle.
    const float outOfFrame = (frameWidth + performerWidth) / 2;
    return 100 * (outOfFrame - std::abs(distance)) >= kGoodQuality * outOfFrame;
}

int CatwalkRules::countStars(int photos, int goodPhotos) {
    struct Award {
        int stars, photos, goodPercent;
    };
    // The best award comes first, as the first match wins: 8 photos with 4 good ones earn 3 stars,
    // with 3 good ones 2.
    constexpr Award kAwards[] = {{3, 8, 50}, {2, 5, 20}};
    for (const Award& award : kAwards) {
        if (photos >= award.photos && 100 * goodPhotos >= award.goodPercent * photos) return award.stars;
    }
    return 1;
}

}  // namespace hollimo
