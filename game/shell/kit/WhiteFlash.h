#pragma once

#include <functional>

#include "engine/scene/ColorLayer.h"
#include "framework/Namespace.h"

namespace hollimo {

/// A white sheet over the whole design, clear until it flashes: a camera's light, or cover for a change of scene.
class WhiteFlash : public ColorLayer {
public:
    static constexpr float kSceneChangeTime = 0.4F;

    bool init();

    /// Fades in, runs `whileWhite`, fades out and runs `done`; each fade takes `seconds`. Either may be empty.
    void flash(float seconds, std::function<void()> whileWhite, std::function<void()> done = {}, float wait = 0);
};

}  // namespace hollimo
