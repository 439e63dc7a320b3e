#pragma once

#include "framework/media/KVSpriteShader.h"

namespace hollimo {

/// A sprite blurred over a radius of its texture's pixels.
class KVSpriteShaderBlur : public KVSpriteShader {
public:
    static Program* getShader();

    /// Takes only a radius above 0.
    void setBlurRadius(float radius);
    float getBlurRadius() const { return m_radius; }
    /// How many samples lie along the radius. Takes only a number above 1.
    void setBlurSampleNum(float samples);
    float getBlurSampleNum() const { return m_samples; }

protected:
    std::string_view getShaderFrag() const override;
    std::string getShaderName() const override { return kName; }
    void onDrawBindParameters(Uniforms& uniforms) override;

private:
    static constexpr const char* kName = "blur";

    float m_radius = 5;
    float m_samples = 3;
};

}  // namespace hollimo
