#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Matrix.h"

namespace engine {

/// How the world maps to the host's pixels. The design resolution is scaled to cover the viewport with no border, so
/// that only its middle, the visible rectangle, may show.
class View {
public:
    static View& instance();

    /// The host's whole drawing surface, in pixels.
    Size getFrameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    /// A frame whose width over height lies outside this range gets black bars. Equal ends fix the shape.
    void setAspectRange(float narrowest, float widest);
    /// The part of the frame that is drawn to, in whole pixels from its lower left corner.
    Rect getViewport() const;

    /// The "window size" of the world; the viewport's own size until one is set.
    Size getDesignSize() const;
    void setDesignSize(Size size) { m_designSize = size; }

    Rect getVisibleRect() const;
    Vec2 getVisibleOrigin() const { return getVisibleRect().origin; }
    Size getVisibleSize() const { return getVisibleRect().size; }
    /// Pixels to a unit of the world.
    float getScale() const;
    Mat4 getProjection() const { return orthographic(getVisibleRect()); }

    /// Pixels count from the frame's lower left corner.
    Vec2 pixelToWorld(Vec2 pixel) const;
    Vec2 worldToPixel(Vec2 point) const;

    /// What the host calls its window.
    const std::string& getTitle() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }

private:
    Size m_frameSize{1, 1};
    Size m_designSize;
    float m_narrowest = 0.001F;
    float m_widest = 1000;
    std::string m_title;
};

}  // namespace engine
