/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction, ignoring errors.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "hollimo-test-XXXXXX") {
    // `mkdtemp` fills in the X's in place and needs them last, so the slash follows afterwards.
    if (!mkdtemp(m_path.data())) std::abort();
    m_path += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TemporaryFolder::write(const std::string& name, std::string_view content) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << content;
    return path(name);
}
