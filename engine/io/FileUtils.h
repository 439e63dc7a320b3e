#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Data.h"

namespace engine {

/// Finds, reads and writes whole files. Safe to use from any thread.
///
/// A name that begins with "/" is a path as it stands. Any other name is looked for in each search path in turn and
/// last in the resource root itself. Folders are handed out with a "/" at their end.
class FileUtils {
public:
    virtual ~FileUtils() = default;

    /// The delegate when there is one, else the engine's own.
    static FileUtils& instance();
    /// Puts a subclass in front of all file access; null takes it away. It is not owned, and it sees the same root,
    /// search paths and writable path as the engine's own.
    static void setDelegate(FileUtils* delegate);

    // Where files are.

    void setResourceRoot(const std::string& folder);
    std::string getResourceRoot() const;
    /// Search paths are absolute, or folders below the resource root ("zh-cn/").
    void addSearchPath(const std::string& folder, bool inFront = false);
    /// The folder that holds the saved progress and the pictures that the game makes.
    void setWritablePath(const std::string& folder);
    std::string getWritablePath() const;

    /// Empty when there is no such file. Like isFileExist, it only asks: nothing is logged or reported.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // Reading. A file that can't be read gives nothing, one log line and, when it doesn't exist, a `reportMissing`.

    /// The way to read a resource: the one read that a delegate may change.
    virtual Data getDataFromFile(const std::string& name) const;
    /// The bytes as they are stored.
    Data getFileData(const std::string& name) const;
    /// The bytes as they are stored, as a text.
    std::string getStringFromFile(const std::string& name) const;

    // Writing, by full path. A failure gives false and one log line.

    /// Writes under a temporary name and renames, so that the file is whole or as it was. Its folder must exist.
    /// Temporaries left in it by a writer that was killed halfway are removed; no listing shows them.
    static bool writeDataToFile(Bytes data, const std::string& path);
    /// Makes every missing folder along the path, with mode 0755.
    static bool createDirectory(const std::string& path);
    /// False, without a log line, when nothing was removed.
    static bool removeFile(const std::string& path);

    // Folders and names.

    /// The names of the files in a folder given by its full path, without sub-folders and names that begin with ".".
    static std::vector<std::string> listFiles(const std::string& folder);
    /// Up to and including the last "/"; empty when there is none.
    static std::string getFolderOf(std::string_view path);
    /// The folder with a "/" at its end; an empty one stays empty.
    static std::string withSlash(std::string_view folder);
};

}  // namespace engine
