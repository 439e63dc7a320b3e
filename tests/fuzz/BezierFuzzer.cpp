/*
 * Gives the input, as a file, to both bezier readers of KVUtils and ignores what they return.
 */
#include "framework/platform/KVUtils.h"
#include "tests/fuzz/InputFile.h"

using namespace hollimo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const InputFile file({bytes, size});
    KVUtils::readBezierActionPlist(InputFile::kName, 1, true);
    KVUtils::readBezierPonitsFromPlist(InputFile::kName, 10, 10);
    return 0;
}
