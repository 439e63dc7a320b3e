/*
 * Parses the input as a model and poses a sprite a third of the way into each animation before it
 * is measured.
 */
#include "engine/model/Sprite3D.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (const auto model = Model::parse({bytes, size}, "input")) {
        const auto sprite = makeRef<Sprite3D>(model.get());
        for (const Animation3D* animation : model->animations) sprite->pose(*animation, animation->duration / 3);
        sprite->getBoundingBox();
    }
    return 0;
}
