#pragma once

#include "framework/media/KVSpriteShader.h"

namespace hollimo {

/// A sprite blurred by a fixed grid of 5 x 5 samples.
class KVSpriteShaderBlurQuick : public KVSpriteShader {
public:
    static Program* getShader();

protected:
    std::string_view getShaderFrag() const override;
    std::string getShaderName() const override { return kName; }
    void onDrawBindParameters(Uniforms& uniforms) override;

private:
    static constexpr const char* kName = "blurQuick";
};

}  // namespace hollimo
