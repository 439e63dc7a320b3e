#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/platform/Platform.h"

namespace host {

/// A question or a message for whoever sits at the screen.
struct MessageBox {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
};

/// Stands in for the Java side on a desktop: files and device facts are real; there are no ads, no store and no
/// network, and nothing is ever opened, run or sent.
///
/// It is the bridge's other end for as long as it lives.
class DesktopServices final : public hollimo::Platform {
public:
    /// What differs between a window and a headless run. Any function may be left empty.
    struct Setup {
        /// The folder in which albums are made.
        std::string picturesFolder;
        /// Made when first asked for. Left empty, it is a fresh private folder that is removed at the end.
        std::string temporaryFolder;
        /// Hears every action, before it is answered.
        std::function<void(hollimo::PlatformAction, const std::string& data)> onAction;
        /// Shows a short text for a moment.
        std::function<void(const std::string& text)> showNotice;
        /// Gives the index of the button pressed. Without it, every box is dismissed with its last button.
        std::function<int(const MessageBox&)> showMessageBox;
    };

    explicit DesktopServices(Setup setup);
    ~DesktopServices() override;
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    void perform(hollimo::PlatformAction action, const std::string& data) override;
    void performWithCallback(hollimo::PlatformAction action, int tag, const std::string& data) override;
    std::string ask(hollimo::PlatformAction action, const std::string& data) override;

private:
    void announce(hollimo::PlatformAction action, const std::string& data) const;
    void notify(const std::string& text) const;
    int showMessageBox(const MessageBox& box) const;
    std::string makeAlbumFolder(const std::string& name) const;
    std::string makeTemporaryFolder();

    Setup m_setup;
    bool m_ownsTemporaryFolder = false;
};

}  // namespace host
