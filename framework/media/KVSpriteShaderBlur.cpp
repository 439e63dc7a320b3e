/*
 * Feeds the blur program with the texel size, the radius and the sampling density on each draw.
 * The setters ignore values out of range, so the division for the step never meets a zero.
 */
#include "framework/media/KVSpriteShaderBlur.h"

#include "framework/media/KVShaderSources.h"

namespace hollimo {

Program* KVSpriteShaderBlur::getShader() {
    return addShader(kName, kvshader_sprite_blur_frag);
}

std::string_view KVSpriteShaderBlur::getShaderFrag() const {
    return kvshader_sprite_blur_frag;
}

void KVSpriteShaderBlur::setBlurRadius(float radius) {
    if (radius > 0) m_radius = radius;
}

void KVSpriteShaderBlur::setBlurSampleNum(float samples) {
    if (samples > 1) m_samples = samples;
}

void KVSpriteShaderBlur::onDrawBindParameters(Uniforms& uniforms) {
    uniforms.set("resolution", getTexelSize());
    uniforms.set("blurRadius", m_radius);
    uniforms.set("sampleNum", m_samples);
    // The default radius 5 with 3 samples gives a step of about 1.67.
    uniforms.set("sampleStep", m_radius / m_samples);
}

}  // namespace hollimo
