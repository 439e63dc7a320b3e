#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"
#include "tests/fuzz/InputFile.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const InputFile file({bytes, size});
    BitmapFont::listPageFiles(InputFile::kName);
    const auto font = BitmapFont::load(InputFile::kName);
    if (!font) return 0;

    // The input is also the text, which tries the UTF-8 decoder and the line breaking.
    for (const float width : {0.F, 50.F}) {
        font->render(layOutText(asText({bytes, size}), *font, {{width, 0}, TextHAlignment::Center}), {});
    }
    return 0;
}
