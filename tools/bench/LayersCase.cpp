/*
 * Measures the fill cost of stacked full-screen sprites, once with one layer and once with six.
 * The scene is handed to the Director before compareWithRawGl() runs its frames, and the raw side
 * draws as many layers of the veil picture in a single call.
 */
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tools/bench/Comparison.h"
#include "tools/bench/RawGl.h"

using namespace engine;

namespace host {
namespace {

/// An opaque background under translucent full-screen layers, so many in all, beside as many raw layers.
void fullScreenLayers(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const RefPtr<Image> veil = RawGl::makeTranslucentPicture(kBenchScreen);
    const RefPtr<Image> background = makeRef<Image>(veil->getWidth(), veil->getHeight(), Color4B{90, 180, 240, 255});

    auto* scene = create<Scene>();
    auto* veilTexture = create<Texture>(*veil);
    for (int layer = 0; layer < count; ++layer) {
        // Layer 0 gets the opaque background. A count of 6 therefore means one background and five
        // veils that share one texture, and a count of 1 means the background alone.
        auto* sprite = create<Sprite>(layer == 0 ? create<Texture>(*background) : veilTexture);
        sprite->setPosition(kBenchScreen.center());
        scene->addChild(sprite);
    }
    Director::instance().replaceScene(scene);

    RawGl raw(*veil);
    compareWithRawGl(state, [&] { raw.drawLayers(count); });
}

BENCHMARK(fullScreenLayers)->Arg(1)->Arg(6)->Apply(inFrames);

}  // namespace
}  // namespace host
