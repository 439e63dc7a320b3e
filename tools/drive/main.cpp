// hollimo-drive: plays the game without a screen, by commands from standard input.

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "host/headless/Driver.h"
#include "host/headless/Protocol.h"
#include "host/services/Screen.h"

namespace {

/// Nothing may be written outside the data folder. Left to themselves, Mesa keeps compiled shaders in the user's home,
/// and OpenAL calls on every sound server, whose clients leave files of their own.
void confineLibraries() {
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    ::setenv("ALSOFT_DRIVERS", "null", 0);
}

}  // namespace

int main(int argc, char** argv) {
    host::Driver::Options options;
    bool verbose = false;

    CLI::App app("Plays Hollimo without a screen: one command a line in, one line of JSON out.");
    app.add_option("--data", options.dataFolder, "The folder for saved progress")->required()->type_name("DIR");
    app.add_option("--assets", options.assetsFolder, "The resource pack")->type_name("DIR");
    app.add_option("--size", "The screen, in pixels")->type_name("WxH")->check(host::sizeReader(options.size));
    app.add_option("--seed", options.seed, "Equal seed and input give an equal run");
    app.add_flag("--verbose", verbose, "Show the debug log");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "; see --help.\n"; });
    CLI11_PARSE(app, argc, argv);
    engine::setLogVerbose(verbose);

    confineLibraries();
    host::Driver driver;
    if (!driver.start(options)) {
        std::cerr << driver.getError() << '\n';
        return 1;
    }
    host::Protocol protocol(driver);
    for (std::string line; !protocol.hasQuit() && std::getline(std::cin, line);) {
        std::cout << protocol.execute(line) << std::endl;
    }
}
