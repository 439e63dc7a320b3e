/*
 * Parses the input as an atlas and builds an attachment from its region "flag", if there is one,
 * so that odd region sizes reach that code too.
 */
#include "engine/io/Data.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Attachment.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::string error;
    const auto atlas = skeletal::Atlas::parse(asText({bytes, size}), "", error);
    if (const skeletal::AtlasRegion* region = atlas ? atlas->findRegion("flag") : nullptr) {
        skeletal::Attachment::makeRegion("flag", *region, {}, region->size);
    }
    return 0;
}
