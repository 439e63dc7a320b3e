/*
 * Brackets the drawing of a sprite and its children between two queued commands, one that switches
 * the blend equation and one that puts Add back. The commands run when the renderer paints, so
 * they use the equation set by then.
 */
#include "framework/media/KVSpriteBlendEquation.h"

#include "engine/render/Renderer.h"

namespace hollimo {

void KVSpriteBlendEquation::visit(Renderer& renderer, const Mat4& parentToWorld) {
    // The commands outlive this call, so each holds a reference to the sprite.
    const RefPtr<KVSpriteBlendEquation> self = this;
    renderer.addCustomCommand([self] { self->onBeforeVisitScissor(); }, getGlobalZOrder());
    KVSprite::visit(renderer, parentToWorld);
    renderer.addCustomCommand([self] { self->onAfterVisitScissor(); }, getGlobalZOrder());
}

void KVSpriteBlendEquation::onBeforeVisitScissor() {
    if (m_equation != BlendEquation::Add) Renderer::instance().applyBlendEquation(m_equation);
}

void KVSpriteBlendEquation::onAfterVisitScissor() {
    if (m_equation != BlendEquation::Add) Renderer::instance().applyBlendEquation(BlendEquation::Add);
}

}  // namespace hollimo
