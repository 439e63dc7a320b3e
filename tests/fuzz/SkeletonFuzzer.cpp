/*
 * Reads the input as a skeleton against a fixed atlas and plays all its animations, once for each
 * of two extra attachment names. The skeleton refers to the data it is given, which therefore
 * outlives every call of play.
 */
#include "engine/io/Data.h"
#include "engine/io/Json.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonBounds.h"
#include "engine/skeleton/SkeletonReader.h"

using namespace engine;
using namespace engine::skeletal;

namespace {

/// Whatever the reader lets through must be safe to play.
void play(const SkeletonData& data, const char* extra) {
    Skeleton skeleton(data);
    AnimationState state;
    for (const Skin& skin : data.skins) skeleton.setSkin(&skin);
    // Slots that the skins leave empty get the extra attachment, so that more kinds are posed and
    // measured.
    for (Slot& slot : skeleton.getSlots()) {
        if (!slot.getAttachment()) skeleton.setAttachment(slot, extra);
    }
    for (const Animation& animation : data.animations) {
        state.setMix(data.animations.front(), animation, 0.5F);
        state.setAnimation(0, animation, true);
        // The last step runs time backwards, to 0.3 + 2.4 - 5 = -2.3 seconds in all.
        for (const float seconds : {0.3F, 2.4F, -5.F}) {
            state.update(seconds);
            state.apply(skeleton);
        }
        skeleton.updateWorldTransform();
        skeleton.computeBounds();
        SkeletonBounds().update(skeleton);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::string error;
    // Loaded once for the whole run, since it doesn't depend on the input.
    static const auto atlas = Atlas::load(HOLLIMO_FIXTURES "/atlas/puppet.atlas", error);
    const auto json = Json::parse(asText({bytes, size}));
    if (const auto data = json ? SkeletonReader(*atlas).read(*json, "input") : nullptr) {
        for (const char* extra : {"shawl", "web"}) play(*data, extra);
    }
    return 0;
}
