/*
 * Draws part of a sprite's picture as a triangle fan whose outline follows a percentage. The bar
 * and radial outlines are made in fractions of the picture; draw then scales them to its original
 * size and finds the texture coordinates through the sprite's flips. The sprite is read at each
 * drawing, so init must have succeeded before the first one. The actions animate by calling
 * setPercentage, which keeps the value in range.
 */
#include "engine/scene/ProgressTimer.h"

#include <optional>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kFull = 100;

Vec2 clampInto(const Rect& area, Vec2 point) {
    return {std::clamp(point.x, area.minX(), area.maxX()), std::clamp(point.y, area.minY(), area.maxY())};
}

/// Radians, clockwise from the top: above 0, and up to a full turn.
float clockAngle(Vec2 direction) {
    // With x and y swapped, the angle starts at the top and grows to the right: (1, 0) gives a
    // quarter turn, and (-1, 0) gives minus a quarter, which becomes three quarters. Straight up
    // counts as a full turn, not as 0.
    const float angle = std::atan2(direction.x, direction.y);
    return angle > 0 ? angle : angle + 2 * kPi;
}

/// Where a ray from a point inside the area leaves it.
Vec2 findExit(const Rect& area, Vec2 from, Vec2 direction) {
    const auto reach = [](float start, float step, float low, float high) {
        // A ray with no step along an axis never meets that axis's edges, and infinity lets the
        // other axis win the minimum.
        return step == 0 ? INFINITY : ((step > 0 ? high : low) - start) / step;
    };
    return from + direction * std::min(reach(from.x, direction.x, area.minX(), area.maxX()),
                                       reach(from.y, direction.y, area.minY(), area.maxY()));
}

TimedAction* progress(float seconds, std::optional<float> from, float to) {
    return tween(seconds, [from, to](Node& target) -> TweenStep {
        auto* timer = dynamic_cast<ProgressTimer*>(&target);
        if (!timer) return [](float) {};
        // With no start given, the percentage is read when the action is bound to its timer, not
        // when the action is created.
        return [timer, start = from.value_or(timer->getPercentage()), to](float t) {
            timer->setPercentage(std::lerp(start, to, t));
        };
    });
}

}  // namespace

bool ProgressTimer::init(Sprite* sprite, Type type) {
    if (!sprite) return false;
    m_sprite = sprite;
    m_type = type;
    setAnchorPoint(kAnchorMiddle);
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN fails the comparison too, and becomes 0.
    m_percentage = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    m_midpoint = clampInto({0, 0, 1, 1}, midpoint);
}

std::vector<Vec2> ProgressTimer::getBarFan() const {
    const float done = m_percentage / kFull;
    // A rate of 0 keeps the full length and 1 follows the percentage: at 25 percent, a rate of 0.5
    // gives 0.625.
    const auto length = [done](float rate) { return std::clamp(std::lerp(1.0F, done, rate), 0.0F, 1.0F); };
    const Vec2 size{length(m_barChangeRate.x), length(m_barChangeRate.y)};
    // The bar grows both ways from the midpoint, and is pushed back in where it would leave the picture.
    const Vec2 low = clampInto({0, 0, 1 - size.x, 1 - size.y}, m_midpoint - size / 2);
    // For midpoint (0, 0.5), rate (1, 0) and 25 percent, the size is (0.25, 1) and the low corner
    // is pushed from (-0.125, 0) to (0, 0), so the bar grows from the left edge.
    return {low, low + Vec2{size.x, 0}, low + size, low + Vec2{0, size.y}};
}

std::vector<Vec2> ProgressTimer::getRadialFan(const Rect& stored) const {
    const float sweep = 2 * kPi * m_percentage / kFull;
    // The hub must lie inside the area, because findExit measures from there to the edges.
    const Vec2 hub = clampInto(stored, m_midpoint);
    std::vector<Vec2> fan{hub, {hub.x, stored.maxY()}};
    // The corners come clockwise from the top right, so those that the hand has passed join the
    // fan in order. With a centred hub and 50 percent, the two right corners pass, and the exit
    // point is the middle of the bottom edge.
    for (const Vec2 corner : {Vec2{stored.maxX(), stored.maxY()}, Vec2{stored.maxX(), stored.minY()}, stored.origin,
                              Vec2{stored.minX(), stored.maxY()}}) {
        if (clockAngle(corner - hub) <= sweep) fan.push_back(corner);
    }
    fan.push_back(findExit(stored, hub, {std::sin(sweep), std::cos(sweep)}));
    return fan;
}

void ProgressTimer::draw(Renderer& renderer, const Mat4& toWorld) {
    const SpriteFrame* frame = m_sprite->getSpriteFrame();
    // Leaving at 0 percent also matters for a bar with a change rate of (0, 0), which would
    // otherwise show the whole picture.
    if (!frame || frame->getTrimmedArea().size.isEmpty() || m_percentage == 0 || !renderer.isPainting()) return;

    // A sheet holds other pictures where this one's margin was trimmed, so the fan must keep out of there.
    const Vec2 size = frame->getOriginalSize().toVec2();
    const Rect& trimmed = frame->getTrimmedArea();
    const Vec2 low = m_sprite->flip(trimmed.origin), high = m_sprite->flip({trimmed.maxX(), trimmed.maxY()});
    // A flip can swap the low and high corners, hence the minimum. In a picture 100 wide, a
    // trimmed area from 10 to 40 flips to 90 and 60, so it starts at 0.6 and is 0.3 wide.
    const Rect stored(std::min(low.x, high.x) / size.x, std::min(low.y, high.y) / size.y, trimmed.size.width / size.x,
                      trimmed.size.height / size.y);

    const Color4B color = getVertexColor();
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    for (const Vec2 fraction : m_type == Type::Bar ? getBarFan() : getRadialFan(stored)) {
        const Vec2 point = clampInto(stored, fraction).scaled(size);
        const auto index = static_cast<uint16_t>(vertices.size());
        // From the third point on, each point closes a triangle with the first point and the one
        // before it, so four bar corners give (0, 1, 2) and (0, 2, 3).
        if (index >= 2) indices.insert(indices.end(), {0, static_cast<uint16_t>(index - 1), index});
        // A flip undoes itself, so flipping the shown point leads back to its place in the
        // picture.
        vertices.push_back({point, color, frame->getTexCoord(m_sprite->flip(point))});
    }
    renderer.drawTriangles({frame->getTexture(), m_sprite->getBlendFunc()}, vertices, indices, toWorld,
                           getGlobalZOrder());
}

Color4B ProgressTimer::getVertexColor() const {
    const auto both = [](int a, int b) { return static_cast<uint8_t>(a * b / 255); };
    const Color3B own = getDisplayedColor(), sprite = m_sprite->getColor();
    return vertexColor({both(own.r, sprite.r), both(own.g, sprite.g), both(own.b, sprite.b)},
                       both(getDisplayedOpacity(), m_sprite->getOpacity()), m_sprite->isOpacityModifyRGB());
}

TimedAction* progressTo(float seconds, float percentage) {
    return progress(seconds, std::nullopt, percentage);
}

TimedAction* progressFromTo(float seconds, float from, float to) {
    return progress(seconds, from, to);
}

}  // namespace engine
