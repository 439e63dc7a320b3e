/*
 * Parses the input as a table file and converts one column of every row to a bool.
 */
#include "game/data/config/XmlTable.h"
#include "tests/fuzz/InputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const InputFile file({bytes, size});
    hollimo::XmlTable table;
    table.parse(InputFile::kName);
    for (const auto& [key, row] : table.queryAttributes()) row.convertToBool("shown");
    return 0;
}
