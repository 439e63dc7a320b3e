/*
 * Passes the recolouring effect its two scales and its colour on each draw.
 */
#include "framework/media/KVSpriteShaderColorHSL.h"

#include "framework/media/KVShaderSources.h"

namespace hollimo {

std::string_view KVSpriteShaderColorHSL::getShaderFrag() const {
    return kvshader_sprite_color_hsl_frag;
}

void KVSpriteShaderColorHSL::onDrawBindParameters(Uniforms& uniforms) {
    uniforms.set("s_scale", m_saturationScale);
    uniforms.set("l_scale", m_luminosityScale);
    // Colour bytes become fractions: 255 gives 1 and 51 gives 0.2.
    uniforms.set("c_mask", Vec3(m_maskColor.r, m_maskColor.g, m_maskColor.b) / 255.0F);
}

}  // namespace hollimo
