/*
 * Pins down the limits of the catwalk's rules and the way FoamBlend mixes two pictures. The rules
 * are called directly with numbers at and just past each limit. The blend test writes small
 * pictures to files, builds a node from two paths and reads one pixel at half progress.
 */
#include <set>

#include "game/minigames/p001/CatwalkRules.h"
#include "game/minigames/p001/FoamBlend.h"
#include "tests/support/Stage.h"

using namespace hollimo;

namespace {

TEST(CatwalkRules, StarsNeedEnoughPhotosAndEnoughGoodOnes) {
    // Number and share both matter: 4 good ones of 8 earn 3 stars, 4 of 9 only 2; 1 of 5 earns 2,
    // 1 of 6 only 1.
    const struct {
        int photos, good, stars;
    } cases[] = {{8, 4, 3}, {9, 4, 2}, {10, 2, 2}, {8, 1, 1}, {7, 7, 2}, {5, 1, 2}, {6, 1, 1}, {4, 4, 1}, {0, 0, 1}};
    for (const auto& [photos, good, stars] : cases) {
        EXPECT_EQ(CatwalkRules::countStars(photos, good), stars) << good << " of " << photos;
    }
}

TEST(CatwalkRules, APhotoIsGoodDownToAQualityOfExactlySixty) {
    // With 300 and 200 the limit is 100, and -101 fails as 101 does, so the sign doesn't help.
    EXPECT_TRUE(CatwalkRules::isGoodPhoto(100, 300, 200));
    EXPECT_FALSE(CatwalkRules::isGoodPhoto(101, 300, 200));
    EXPECT_FALSE(CatwalkRules::isGoodPhoto(-101, 300, 200));
}

TEST(CatwalkRules, FramesUseEveryStandButKeepApart) {
    std::set<float> used;
    for (const float other : CatwalkRules::kStands) {
        // One pick can't show the whole choice; 100 for each stand let the set collect them all.
        for (int round = 0; round < 100; ++round) {
            const float stand = CatwalkRules::pickStand(other);
            ASSERT_GE(std::abs(stand - other), 330);
            used.insert(stand);
        }
    }
    EXPECT_EQ(used.size(), CatwalkRules::kStands.size());
}

using Foam = Stage;

TEST_F(Foam, BlendsTwoPicturesOfOneSizeAndOtherwiseShowsTheLast) {
    constexpr Color4B kRed{200, 0, 0, 255}, kBlue{0, 0, 200, 255};
    const std::string last = writePicture("last.png", 8, 8, kBlue);
    const auto halfway = [&](const std::string& first) {
        auto* foam = create<FoamBlend>(first, last);
        foam->setProgress(0.5F);
        return foam->getImage().getPixel(7, 7);
    };
    EXPECT_EQ(halfway(writePicture("same.png", 8, 8, kRed)), (Color4B{100, 0, 100, 255}));
    EXPECT_EQ(halfway(writePicture("small.png", 2, 2, kRed)), kBlue);
    // 16 x 4 has as many pixels as 8 x 8, so comparing the amount of data wouldn't tell them
    // apart.
    EXPECT_EQ(halfway(writePicture("turned.png", 16, 4, kRed)), kBlue);
    EXPECT_EQ(halfway("missing.png"), kBlue);
    EXPECT_EQ(create<FoamBlend>(last, "missing.png"), nullptr);
}

}  // namespace
