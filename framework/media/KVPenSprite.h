#pragma once

#include "engine/scene/Sprite.h"
#include "framework/Namespace.h"

namespace hollimo {

/// A pen's stamp. While the canvases' queue mode is off, it is painted as soon as it is drawn.
class KVPenSprite : public Sprite {
public:
    void draw(Renderer& renderer, const Mat4& toWorld) override;
};

}  // namespace hollimo
