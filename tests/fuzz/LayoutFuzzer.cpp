/*
 * Parses the input as JSON, picks the layout class by its version, and takes it through the
 * preload scan, building and playing. Files that the layout names are looked up among the
 * fixtures.
 */
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "framework/layout/KVLayerJson1x.h"
#include "framework/layout/KVLayerJson2x.h"
#include "framework/layout/PreloadJsonResourceInfo.h"

using namespace hollimo;

namespace {

void play(Action* action) {
    if (!action) return;
    // The steps cover no time, one frame, a part and far past the end. A finished action isn't
    // stepped again.
    for (const float seconds : {0.F, 0.02F, 0.3F, 100.F}) {
        if (!action->isDone()) action->step(seconds);
    }
}

template <class Layout>
void scanBuildAndPlay(const Json& json) {
    PreloadJsonResourceInfo record{{"input"}};
    Layout::parseJsonPreloadRoot(record, json);

    const auto layout = makeRef<Layout>();
    if (!layout->initFromJson(json, "input")) return;
    play(layout->playAllAnimation(true, true));
    play(layout->playAnimationFramesOnly("in"));
    // Nodes may run actions of their own besides those returned above.
    foreachNodeDescendant(layout, [](Node* node) { play(node->getActionByTag(0)); });
    layout->cleanup();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FileUtils::instance().setResourceRoot(HOLLIMO_FIXTURES);
    if (const auto json = Json::parse(asText({bytes, size}))) {
        KVLayerJson::isJson1x(*json) ? scanBuildAndPlay<KVLayerJson1x>(*json) : scanBuildAndPlay<KVLayerJson2x>(*json);
    }
    // Autoreleased objects would otherwise pile up from input to input.
    AutoreleasePool::drain();
    return 0;
}
