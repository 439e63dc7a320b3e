/*
 * Finds a Linux user's folders from the environment and the desktop's notes, and readies the two
 * that a run needs. open checks the resource pack first and goes on to the data folder only when
 * the pack is there, so a wrong pack path leaves the saved progress untouched. The step that fails
 * leaves its sentence in m_error. The static getters share helpers in which an empty string means
 * that there is no such folder.
 */
#include "host/services/GameFolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"

namespace host {
namespace {

using engine::FileUtils;
using engine::KeyValueStore;

/// A folder without this file is no resource pack.
constexpr char kPackLandmark[] = "configXml/MessageTemplate.xml";

/// Empty when the variable is unset or, which the desktops' rules count as the same, relative.
std::string getFolderVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? FileUtils::withSlash(value) : "";
}

// With HOME=/home/me, "Pictures" becomes /home/me/Pictures/. Without a home the answer stays empty
// instead of turning into a relative path.
std::string belowHome(const std::string& folder) {
    const std::string home = getFolderVariable("HOME");
    return home.empty() ? "" : home + FileUtils::withSlash(folder);
}

std::string getUserFolder(const char* variable, const std::string& defaultBelowHome) {
    const std::string folder = getFolderVariable(variable);
    return folder.empty() ? belowHome(defaultBelowHome) : folder;
}

}  // namespace

bool GameFolders::open(const std::string& assetsFolder, const std::string& dataFolder) {
    return openResourcePack(assetsFolder) && openDataFolder(dataFolder);
}

bool GameFolders::openResourcePack(const std::string& folder) {
    FileUtils::instance().setResourceRoot(folder);
    if (FileUtils::instance().isFileExist(kPackLandmark)) return true;
    return fail("There is no resource pack in " + folder + ", for it lacks " + kPackLandmark +
                ": bake it with scripts/play, or name one with --assets.");
}

bool GameFolders::openDataFolder(const std::string& folder) {
    if (folder.empty()) return fail("There is no home folder to keep the progress in: name a folder with --data.");

    // The store is opened at the path as FileUtils hands it back, so both must be set in this
    // order.
    FileUtils::instance().setWritablePath(folder);
    const KeyValueStore::OpenResult result = KeyValueStore::instance().open(FileUtils::instance().getWritablePath());
    if (result == KeyValueStore::OpenResult::Opened) return true;
    return fail(result == KeyValueStore::OpenResult::InUse
                    ? "Another copy of Hollimo is already using the data folder " + folder + "."
                    : "The data folder " + folder + " can't be written to.");
}

// Returns false so that a caller can note the reason and give up in one statement.
bool GameFolders::fail(std::string sentence) {
    m_error = std::move(sentence);
    return false;
}

std::string GameFolders::getDefaultAssetsFolder() {
    std::error_code ignored;
    // The error code keeps a failed read_symlink from throwing. A program at
    // /work/build/linux/bin/game gives /work/build/assets/, worked out from the text of the path
    // alone.
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    return (programs / "../../assets/").lexically_normal();
}

std::string GameFolders::getDefaultDataFolder() {
    const std::string folder = getUserFolder("XDG_DATA_HOME", ".local/share");
    return folder.empty() ? "" : folder + "hollimo/";
}

std::string GameFolders::getPicturesFolder() {
    // The desktop notes it in a line such as XDG_PICTURES_DIR="$HOME/Bilder".
    constexpr std::string_view kOpening = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";

    // A file that can't be opened yields no lines, which leads to the fallback at the end.
    std::ifstream file(getUserFolder("XDG_CONFIG_HOME", ".config") + "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(kOpening)) continue;
        // For "$HOME/Bilder" the opening takes 18 characters and the last quote is at 30, which
        // leaves 12. If the closing quote is missing, rfind finds the opening one at 17, and the
        // length wraps round to mean the rest of the line.
        const std::string folder = line.substr(kOpening.size(), line.rfind('"') - kOpening.size());
        if (folder.starts_with(kHome)) return belowHome(folder.substr(kHome.size()));
        if (folder.starts_with('/')) return FileUtils::withSlash(folder);
    }
    return belowHome("Pictures");
}

}  // namespace host
