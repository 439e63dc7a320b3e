#pragma once

#include "framework/media/KVSpriteShader.h"

namespace hollimo {

/// A sprite averaged in blocks that follow the screen's pixels. Its colour and opacity don't count.
class KVSpriteShaderMosaic : public KVSpriteShader {
public:
    static Program* getShader();

    /// The side of a block. Takes only a size above 0.
    void setMosaic(float size);
    float getMosaic() const { return m_blockSize; }

protected:
    std::string_view getShaderFrag() const override;
    std::string getShaderName() const override { return kName; }
    void onDrawBindParameters(Uniforms& uniforms) override;

private:
    static constexpr const char* kName = "mosaic";

    float m_blockSize = 12;
};

}  // namespace hollimo
