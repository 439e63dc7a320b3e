/*
 * Reads Bezier paths from property lists and returns them as control points, as move actions or as
 * positions spaced along the curve. All three readers rely on readBezierFile, which checks the
 * point numbers, so that later code can index without checks. A curve that can't be used stays in
 * the result as an empty entry, so curve i of the result is curve i of the file. The exception is
 * a path with too many positions, for which the whole result is empty.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/io/PropertyList.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

/// Far more than any screen holds: a damaged file can't ask for all memory.
constexpr std::size_t kMaxPositions = 1 << 20;

/// A path as its file holds it. Every number in a curve is that of one of the points.
struct BezierFile {
    std::vector<KVBezierPoint> points;
    std::vector<std::vector<int>> curves;
};

KVBezierPoint parsePoint(const std::string& text) {
    std::vector<std::string> fields;
    KVUtils::split(text, "|", fields);
    // Missing parts become empty strings and surplus ones are dropped, so the three indexes below
    // are valid for whatever the text holds.
    fields.resize(3);

    KVBezierPoint point;
    KVUtils::parsePositionString(fields[0], point.anchor.x, point.anchor.y);
    KVUtils::parsePositionString(fields[1], point.incoming.x, point.incoming.y);
    KVUtils::parsePositionString(fields[2], point.outgoing.x, point.outgoing.y);
    return point;
}

BezierFile readBezierFile(const std::string& file) {
    const Value list = PropertyList::load(file);
    BezierFile path;
    for (const Value& point : list["points"].asVector()) path.points.push_back(parsePoint(point.asString()));

    // Needs the complete point list, so the points have to be read before the curves.
    const auto isNoPoint = [&path](int number) { return number < 0 || number >= std::ssize(path.points); };
    for (const Value& numbers : list["curves"].asVector()) {
        std::vector<int>& curve = path.curves.emplace_back();
        KVUtils::parseIntString(numbers.asString(), curve);
        if (std::ranges::any_of(curve, isNoPoint)) {
            logWarning("%s has a curve through a point that it doesn't hold", file.c_str());
            // One bad number empties the whole curve: with four points, "0,1,4" fails because the
            // highest number is 3.
            curve.clear();
        }
    }
    return path;
}

/// A move always leaves from the point before its goal in the file; for point 0 that is the last one.
TimedAction* moveToPoint(const std::vector<KVBezierPoint>& points, int number, float seconds) {
    // The list can't be empty here, since a curve only keeps its numbers if they belong to
    // existing points.
    const KVBezierPoint& before = number > 0 ? points[number - 1] : points.back();
    return bezierTo(seconds, before.outgoing, points[number].incoming, points[number].anchor);
}

}  // namespace

std::vector<std::vector<KVBezierPoint>> KVUtils::preReadBezierPlist(const std::string& file) {
    const BezierFile path = readBezierFile(file);
    std::vector<std::vector<KVBezierPoint>> curves;
    for (const std::vector<int>& numbers : path.curves) {
        std::vector<KVBezierPoint>& curve = curves.emplace_back();
        for (const int number : numbers) curve.push_back(path.points[number]);
    }
    return curves;
}

std::vector<std::vector<TimedAction*>> KVUtils::readBezierActionPlist(const std::string& file, float segmentSeconds,
                                                                      bool closed, Vec2 origin, Vec2* firstPoint) {
    BezierFile path = readBezierFile(file);
    for (KVBezierPoint& point : path.points)
        point = {point.anchor + origin, point.incoming + origin, point.outgoing + origin};
    // This is point 0 of the file, wherever the curves begin. Without points the caller's value
    // stays untouched.
    if (firstPoint && !path.points.empty()) *firstPoint = path.points.front().anchor;

    std::vector<std::vector<TimedAction*>> curves;
    for (const std::vector<int>& numbers : path.curves) {
        std::vector<TimedAction*>& steps = curves.emplace_back();
        if (numbers.empty()) continue;

        // The moves only name their goals, so the node is first put on the start. A curve with a
        // single number consists of this step alone.
        steps.push_back(place(path.points[numbers.front()].anchor));
        for (std::size_t i = 1; i < numbers.size(); ++i) {
            // In a closed curve the last move goes to point 0 in place of the last number: 0,1,2
            // places at 0, then moves to 1 and to 0.
            const bool closes = closed && i + 1 == numbers.size();
            steps.push_back(moveToPoint(path.points, closes ? 0 : numbers[i], segmentSeconds));
        }
    }
    return curves;
}

std::vector<std::vector<Vec2>> KVUtils::readBezierPonitsFromPlist(const std::string& file, float spacing, int samples) {
    std::vector<std::vector<Vec2>> curves;
    std::size_t earlierPositions = 0;
    for (const std::vector<KVBezierPoint>& points : preReadBezierPlist(file)) {
        std::vector<Vec2>& positions = curves.emplace_back();
        // A single point has no segment, so its entry stays empty.
        if (points.size() < 2) continue;

        for (std::size_t i = 1; i < points.size(); ++i) {
            const KVBezierPoint& from = points[i - 1];
            const KVBezierPoint& to = points[i];
            getPointVector(positions, from.anchor, from.outgoing, to.incoming, to.anchor, spacing, samples);
            // Checked after each segment and across all curves, so the excess is at most one
            // segment, which getPointVector limits too.
            if (earlierPositions + positions.size() > kMaxPositions) {
                logWarning("%s has curves that are too long", file.c_str());
                return {};
            }
        }
        // Each segment leaves out its own end, so joints aren't doubled; only the end of the whole
        // curve has to be added.
        positions.push_back(points.back().anchor);
        earlierPositions += positions.size();
    }
    return curves;
}

void KVUtils::getPointVector(std::vector<Vec2>& out, Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3, float spacing, int samples) {
    const auto pointAt = [&](int step, int steps) {
        return bezierPoint(p0, c1, c2, p3, static_cast<float>(step) / static_cast<float>(steps));
    };

    // With at least two samples there is a chord to measure, and pointAt doesn't divide by zero.
    samples = std::max(samples, 2);
    float length = 0;
    for (int i = 1; i < samples; ++i) length += pointAt(i, samples).distance(pointAt(i - 1, samples));

    // Spacing below 1 counts as 1. A length of 100 with spacing 8 gives 12.5, hence 12 positions
    // at 0/12 to 11/12 of the curve parameter.
    const float positions = length / std::max(spacing, 1.F);
    // Compared while still a float, because casting a value beyond the int range is undefined. NaN
    // fails the comparison too and gives no positions.
    const int count = positions <= kMaxPositions ? static_cast<int>(positions) : 0;
    for (int i = 0; i < count; ++i) out.push_back(pointAt(i, count));
}

}  // namespace hollimo
