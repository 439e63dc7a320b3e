#pragma once

#include <string>

namespace host {

/// The two folders that a run of the game needs: the resource pack, and a data folder that no other copy is using.
class GameFolders {
public:
    /// Checks the pack, opens the saved progress, which makes and locks the data folder, and points the engine's file
    /// utilities at both. On false, getError says why in one sentence.
    [[nodiscard]] bool open(const std::string& assetsFolder, const std::string& dataFolder);
    const std::string& getError() const { return m_error; }

    /// The pack that was baked with this program: `build/assets/`, found from the program's own place.
    static std::string getDefaultAssetsFolder();
    /// `$XDG_DATA_HOME/hollimo/`; empty for a user without a home.
    static std::string getDefaultDataFolder();
    /// The user's pictures folder, as the desktop names it; empty for a user without a home.
    static std::string getPicturesFolder();

private:
    bool openResourcePack(const std::string& folder);
    bool openDataFolder(const std::string& folder);
    bool fail(std::string sentence);

    std::string m_error;
};

}  // namespace host
