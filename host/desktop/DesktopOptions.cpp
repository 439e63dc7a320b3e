/*
 * Fills the options from the command line with CLI11. An empty result means that the program
 * should go on, and a number is the status to end with.
 */
#include "host/desktop/DesktopOptions.h"

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "host/services/GameFolders.h"
#include "host/services/Screen.h"

namespace host {

std::optional<int> DesktopOptions::parse(int argc, char** argv) {
    // The default folders come first, because the help texts below quote them and they stand when
    // an option is not given.
    dataFolder = GameFolders::getDefaultDataFolder();
    assetsFolder = GameFolders::getDefaultAssetsFolder();

    CLI::App app("Hollimo, a talent show for small children.", "hollimo");
    // No variable is bound to this option; the check is handed windowSize instead.
    app.add_option("--size", "The size of the window, in pixels")->option_text("WxH")->check(sizeReader(windowSize));
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    app.add_option("--data", dataFolder, "Where progress is kept (" + dataFolder + ")")->option_text("DIR");
    app.add_option("--assets", assetsFolder, "The resource pack (" + assetsFolder + ")")->option_text("DIR");
    app.add_flag("--verbose", verbose, "Log what the game does");
    app.footer(
        "Esc goes back. Hold Ctrl while dragging for a second finger:\n"
        "left and right make a thing smaller and larger, up and down turn it.");

    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so it has to be caught first. exit prints the help and
        // gives its status.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s (see --help).\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace host
