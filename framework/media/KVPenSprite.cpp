/*
 * Draws a stamp and, outside queue mode, flushes the renderer, which lets KVPen move and reuse the
 * same sprite straight away.
 */
#include "framework/media/KVPenSprite.h"

#include "engine/render/Renderer.h"
#include "framework/media/KVCanvas.h"

namespace hollimo {

void KVPenSprite::draw(Renderer& renderer, const Mat4& toWorld) {
    Sprite::draw(renderer, toWorld);
    if (!KVCanvas::isUseRenderQueueMode()) renderer.flush();
}

}  // namespace hollimo
