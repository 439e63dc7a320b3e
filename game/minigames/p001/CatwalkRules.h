#pragma once

#include <array>

namespace hollimo {

/// The numbers of the catwalk: where frames stand, how often a pose is asked for, and what the photos are worth.
class CatwalkRules {
public:
    CatwalkRules() = delete;

    static constexpr int kPoses = 3;
    /// As a camera's request: it takes every pose.
    static constexpr int kAnyPose = 0;
    /// Where frames come up. The outer two are also as far as the performer walks.
    static constexpr std::array<float, 9> kStands{358, 425, 527, 618, 712, 786, 908, 985, 1020};

    /// A random stand that keeps clear of the other frame.
    static float pickStand(float otherFrameX);
    /// In percent: how likely the frame with that number is to ask for one pose.
    static int getRequestChance(int framesShown);
    /// Whether the performer stood near enough to the middle of the frame.
    static bool isGoodPhoto(float distance, float frameWidth, float performerWidth);
    static int countStars(int photos, int goodPhotos);
};

}  // namespace hollimo
