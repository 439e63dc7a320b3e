#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/model/Node3D.h"
#include "engine/render/BlendFunc.h"
#include "framework/Namespace.h"

namespace hollimo {

/// Collects coloured lines in space and draws them in one call.
class DrawNode3D : public Node3D {
public:
    struct LineVertex {
        Vec3 position;
        Color4B color;
    };

    ~DrawNode3D() override;
    bool init();

    void drawLine(Vec3 from, Vec3 to, Color4F color);
    /// The corners are in the order of `Aabb::getCorners`.
    void drawCube(const std::array<Vec3, 8>& corners, Color4F color);
    /// Keeps the memory.
    void clear();

    /// Makes room for that many more vertices.
    void ensureCapacity(size_t count);
    size_t getCapacity() const { return m_vertices.capacity(); }
    std::span<const LineVertex> getVertices() const { return m_vertices; }

    BlendFunc getBlendFunc() const { return m_blend; }
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }

protected:
    void draw3D(Renderer& renderer, const Mat4& toScreen) override;

private:
    void onDraw(Renderer& renderer, const Mat4& toScreen);
    void bindBuffer();
    void dropBuffer();

    std::vector<LineVertex> m_vertices;
    BlendFunc m_blend = kBlendPremultiplied;
    unsigned m_buffer = 0;
    bool m_dirty = true;
};

}  // namespace hollimo
