/*
 * Installs an effect's fragment program on a sprite and refreshes its uniforms before each draw.
 * Initialisation runs the hooks around the installation and notes whether the program has a mask
 * uniform; drawing then sets that mask before the effect's own values.
 */
#include "framework/media/KVSpriteShader.h"

namespace hollimo {
namespace {

constexpr const char* kMaskUniform = "u_mask";

}  // namespace

bool KVSpriteShader::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!KVSpriteBlendEquation::initWithTexture(texture, rect, rotated)) return false;
    onInit();
    Program* program = addShader(getShaderName(), getShaderFrag());
    m_usesMask = program && program->getUniformLocation(kMaskUniform) != -1;
    setProgram(program);
    onInitShaderEnded();
    return true;
}

void KVSpriteShader::draw(Renderer& renderer, const Mat4& toWorld) {
    if (getTexture()) onDraw();
    KVSpriteBlendEquation::draw(renderer, toWorld);
}

void KVSpriteShader::onDraw() {
    // Without a mask the sprite's own texture takes its place.
    if (m_usesMask) getUniforms().set(kMaskUniform, m_mask ? m_mask : RefPtr<Texture>(getTexture()));
    onDrawBindParameters(getUniforms());
}

// A 200 x 100 texture gives (0.005, 0.01). Needs a texture.
Vec2 KVSpriteShader::getTexelSize() const {
    const Size pixels = getTexture()->getContentSize();
    return {1 / pixels.width, 1 / pixels.height};
}

}  // namespace hollimo
