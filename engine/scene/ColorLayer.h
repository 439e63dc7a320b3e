#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer that fills its content size with its colour and opacity.
class ColorLayer : public Layer {
public:
    /// As large as any new layer.
    bool init(Color4B color = {0, 0, 0, 0});
    bool init(Color4B color, Size size);

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const Mat4& toWorld) override;

protected:
    /// With straight alpha: bottom left, bottom right, top left, top right.
    virtual std::array<Color4B, 4> getCornerColors() const;

private:
    BlendFunc m_blend = kBlendStraight;
};

}  // namespace engine
