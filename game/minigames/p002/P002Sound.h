#pragma once

namespace hollimo {

/// The ids of the race's sounds. Only the child's racer is heard.
struct P002Sound {
    // Loops
    static constexpr const char* kRolling = "P002:roleRun";
    static constexpr const char* kRush = "P002:001";

    static constexpr const char* kLanding = "P002:002";
    static constexpr const char* kJump = "P002:003";
    static constexpr const char* kBlock = "P002:break";
    static constexpr const char* kShoes = "P002:gain";
    static constexpr const char* kMud = "P002:stop";

    static constexpr const char* kHowToJump = "P002:aside_tech01";
    static constexpr const char* kClashTips[] = {"P002:aside_tipsClash01", "P002:aside_tipsClash02",
                                                 "P002:aside_tipsClash03"};
};

}  // namespace hollimo
