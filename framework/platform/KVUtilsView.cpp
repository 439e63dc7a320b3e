/*
 * Converts between design units and device pixels with the view's single scale, and switches
 * scenes with or without a fade.
 */
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/View.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

float scaled(int designUnits) {
    return static_cast<float>(designUnits) * View::instance().getScale();
}

/// Where the corner of the design area lies on the device: outside the screen when the view cuts that area.
Vec2 offsetFor(KVAlignment alignment) {
    const Vec2 corner = View::instance().worldToPixel({});
    if (alignment == KVAlignment::Near) return {};
    // At scale 2 and with the corner at x = -40, a design x of 100 becomes 200 with Near, 120 with
    // Far and 160 otherwise.
    return alignment == KVAlignment::Far ? corner * 2 : corner;
}

}  // namespace

int KVUtils::design2RuntimeX(int x, KVAlignment alignment) {
    return static_cast<int>(scaled(x) + offsetFor(alignment).x);
}

int KVUtils::design2RuntimeY(int y, KVAlignment alignment) {
    return static_cast<int>(scaled(y) + offsetFor(alignment).y);
}

int KVUtils::design2RuntimeW(int w) {
    return static_cast<int>(scaled(w));
}

// Width and height share one scale, so the same conversion serves both.
int KVUtils::design2RuntimeH(int h) {
    return design2RuntimeW(h);
}

// Sizes carry no alignment offset, so dividing by the scale is enough; the fraction is kept,
// unlike in the other direction.
float KVUtils::runtime2DesignW(int w) {
    return static_cast<float>(w) / View::instance().getScale();
}

float KVUtils::runtime2DesignH(int h) {
    return runtime2DesignW(h);
}

void KVUtils::showScene(Scene* scene, float fadeSeconds) {
    if (fadeSeconds == 0) {
        Director::instance().replaceScene(scene);
    } else {
        // The single argument selects the FadeTransition overload, which hands the transition to
        // the director in place of the scene.
        showScene(create<FadeTransition>(fadeSeconds, scene));
    }
}

void KVUtils::showScene(FadeTransition* transition) {
    Director::instance().replaceScene(transition);
}

}  // namespace hollimo
