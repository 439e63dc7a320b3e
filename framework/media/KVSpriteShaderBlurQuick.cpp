/*
 * Supplies the quick blur's source and, on each draw, the size of one texel. There is no radius or
 * sample count to set, unlike in KVSpriteShaderBlur.
 */
#include "framework/media/KVSpriteShaderBlurQuick.h"

#include "framework/media/KVShaderSources.h"

namespace hollimo {

Program* KVSpriteShaderBlurQuick::getShader() {
    return addShader(kName, kvshader_sprite_blurquick_frag);
}

std::string_view KVSpriteShaderBlurQuick::getShaderFrag() const {
    return kvshader_sprite_blurquick_frag;
}

void KVSpriteShaderBlurQuick::onDrawBindParameters(Uniforms& uniforms) {
    uniforms.set("resolution", getTexelSize());
}

}  // namespace hollimo
