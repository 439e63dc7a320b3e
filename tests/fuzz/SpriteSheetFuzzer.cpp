/*
 * Loads the input as a sprite sheet and builds a plain and a nine-slice sprite from its frame
 * "star", if there is one.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "tests/fuzz/InputFile.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const InputFile file({bytes, size});
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    cache.addSpriteFramesWithFile(InputFile::kName);
    if (SpriteFrame* frame = cache.getSpriteFrameByName("star")) {
        makeRef<Sprite>(frame)->getBoundingBox();
        makeRef<NineSliceSprite>(frame);
    }
    // A frame left in the cache could answer for the next input.
    cache.removeUnusedSpriteFrames();
    return 0;
}
