// hollimo-scramble: writes a file in the scrambled form that this build of the game reads.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <CLI/CLI.hpp>

#include "BuildSettings.h"
#include "engine/io/FileUtils.h"
#include "framework/platform/ZVDecryptFileUtils.h"

int main(int argc, char** argv) {
    std::string input;
    std::string output;
    CLI::App app("Writes a resource in the scrambled form that this build of Hollimo reads.", "hollimo-scramble");
    app.add_option("input", input, "The plain file")->required()->check(CLI::ExistingFile);
    app.add_option("output", output, "Where to write it; may be the input")->required();
    CLI11_PARSE(app, argc, argv);

    hollimo::ZVDecryptFileUtils* scrambler = hollimo::ZVDecryptFileUtils::getInstance();
    scrambler->setDecryptEnabled(true, settings::kScrambleKey);

    if (!std::ifstream(input)) {
        std::fprintf(stderr, "The file %s can't be read.\n", input.c_str());
        return EXIT_FAILURE;
    }

    // Read as the game reads, so that a file that is scrambled already isn't scrambled twice.
    engine::Data data = engine::FileUtils::instance().getDataFromFile(input);
    scrambler->encryptData(data);
    return engine::FileUtils::writeDataToFile(data, output) ? EXIT_SUCCESS : EXIT_FAILURE;
}
