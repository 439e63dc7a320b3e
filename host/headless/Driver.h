#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/headless/HeadlessView.h"
#include "host/services/DesktopServices.h"
#include "host/services/GameFolders.h"

namespace engine {
class Node;
}

namespace host {

/// The real game, started from its real entry on a headless view. One a process; it writes only below its data folder.
class Driver {
public:
    struct Options {
        std::string dataFolder;
        std::string assetsFolder = GameFolders::getDefaultAssetsFolder();
        engine::Size size{1363, 768};
        int seed = 1;
    };

    /// One action that the game sent over the bridge.
    struct SentAction {
        int code;
        std::string text;
    };

    Driver() = default;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    /// The clean exit.
    ~Driver();

    /// Launches the game and runs its first frame; once a process, whose later calls fail. On false, `getError` says
    /// why in one sentence.
    [[nodiscard]] bool start(const Options& options);
    const std::string& getError() const { return m_error; }

    /// Runs and paints frames; gives the real milliseconds that each took.
    std::vector<double> runFrames(int count);
    /// Runs frames without painting the screen.
    void skipFrames(int count);
    /// Comes back from the background that much later.
    void enterForeground(int milliseconds);

    /// Goes to a page through the loading scene. False for a page or performer that doesn't exist.
    bool gotoPage(int page, int performer);
    /// The number of the page on the screen; 0 on the splash and loading scenes, and while one fades into another.
    int getPage() const;
    /// Shows a layout alone. False when it can't be read.
    bool showLayout(const std::string& file);

    /// Whether a finger that came down on the node now would be heard by it.
    static bool isTouchable(const engine::Node& node);
    /// What has been sent since the last call.
    std::vector<SentAction> takeSentActions() { return std::exchange(m_sentActions, {}); }
    /// Draws a frame and saves it as a PNG.
    bool saveScreenshot(const std::string& path);

private:
    bool fail(std::string sentence);

    GameFolders m_folders;
    HeadlessView m_view;
    std::optional<DesktopServices> m_services;
    std::vector<SentAction> m_sentActions;
    std::string m_error;
};

}  // namespace host
