#pragma once

#include "framework/platform/KVUtils.h"

namespace hollimo {

/// Reads the paths along which gifts travel.
class YVRead {
public:
    YVRead() = delete;

    /// For each curve the steps of a `sequence`, shifted by `origin`. A bad file or curve gives none.
    static std::vector<std::vector<TimedAction*>> readBezierLine(const std::string& file, float segmentSeconds,
                                                                 Vec2 origin, bool closed, Vec2& firstPoint) {
        auto curves = KVUtils::readBezierActionPlist(file, segmentSeconds, closed, origin, &firstPoint);
        std::erase_if(curves, [](const auto& steps) { return steps.empty(); });
        return curves;
    }
};

}  // namespace hollimo
