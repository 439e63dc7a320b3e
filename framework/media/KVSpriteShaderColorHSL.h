#pragma once

#include "framework/media/KVSpriteShader.h"

namespace hollimo {

/// A sprite recoloured: it takes a colour's hue, and multiplies its saturation and lightness by that colour's.
class KVSpriteShaderColorHSL : public KVSpriteShader {
public:
    void setMaskColor(Color3B color) { m_maskColor = color; }
    void setSaturationScale(float scale) { m_saturationScale = scale; }
    void setLuminosityScale(float scale) { m_luminosityScale = scale; }

protected:
    std::string_view getShaderFrag() const override;
    std::string getShaderName() const override { return kName; }
    void onDrawBindParameters(Uniforms& uniforms) override;

private:
    static constexpr const char* kName = "colorhsl";

    Color3B m_maskColor;
    float m_saturationScale = 1;
    float m_luminosityScale = 1;
};

}  // namespace hollimo
