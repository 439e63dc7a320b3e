/*
 * Feeds the mosaic program the texture's size and the block size on each draw. Here "resolution"
 * is the full size, whereas the blur effects pass the size of one texel under that name.
 */
#include "framework/media/KVSpriteShaderMosaic.h"

#include "framework/media/KVShaderSources.h"

namespace hollimo {

Program* KVSpriteShaderMosaic::getShader() {
    return addShader(kName, kvshader_sprite_mosaic_frag);
}

std::string_view KVSpriteShaderMosaic::getShaderFrag() const {
    return kvshader_sprite_mosaic_frag;
}

void KVSpriteShaderMosaic::setMosaic(float size) {
    if (size > 0) m_blockSize = size;
}

void KVSpriteShaderMosaic::onDrawBindParameters(Uniforms& uniforms) {
    uniforms.set("resolution", getTexture()->getContentSize().toVec2());
    uniforms.set("mosaic", m_blockSize);
}

}  // namespace hollimo
