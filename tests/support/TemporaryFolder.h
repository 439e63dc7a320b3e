#pragma once

#include <string>
#include <string_view>

/// A fresh folder that goes, with all in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// The folder itself, with a "/" at its end, or a name in it.
    std::string path(const std::string& name = {}) const { return m_path + name; }
    /// Writes a file, making the folders on the way; gives its full path.
    std::string write(const std::string& name, std::string_view content) const;

private:
    std::string m_path;
};
