/*
 * Works out anew at each call how the world maps to the frame's pixels, so the setters may be
 * called in any order. The frame and aspect range give the viewport, that and the design size give
 * the scale, and from these follow the visible rectangle and both conversions.
 */
#include "engine/scene/View.h"

namespace engine {

View& View::instance() {
    // Never deleted, so it can still be used while other statics are destroyed.
    static auto& view = *new View;
    return view;
}

void View::setAspectRange(float narrowest, float widest) {
    m_narrowest = narrowest;
    m_widest = widest;
}

Rect View::getViewport() const {
    const auto [width, height] = m_frameSize;
    // A frame of 2000 by 1000 with a range of 1 to 1.5 gives 1500 by 1000, with bars of 250 at the
    // sides. The minimum of 1 keeps the scale above zero.
    const Size size{std::max(std::round(std::min(width, height * m_widest)), 1.F),
                    std::max(std::round(std::min(height, width / m_narrowest)), 1.F)};
    return {{std::floor((width - size.width) / 2), std::floor((height - size.height) / 2)}, size};
}

Size View::getDesignSize() const {
    return m_designSize.isEmpty() ? getViewport().size : m_designSize;
}

Rect View::getVisibleRect() const {
    const Size visible = getViewport().size / getScale();
    return {getDesignSize().center() - visible.center(), visible};
}

float View::getScale() const {
    const Size viewport = getViewport().size;
    const Size design = getDesignSize();
    // The larger ratio covers the viewport: a design of 400 by 400 in 800 by 600 gives 2, and the
    // visible part is 400 by 300.
    return std::max(viewport.width / design.width, viewport.height / design.height);
}

Vec2 View::pixelToWorld(Vec2 pixel) const {
    return getVisibleOrigin() + (pixel - getViewport().origin) / getScale();
}

Vec2 View::worldToPixel(Vec2 point) const {
    return getViewport().origin + (point - getVisibleOrigin()) * getScale();
}

}  // namespace engine
