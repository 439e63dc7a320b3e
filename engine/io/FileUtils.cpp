#include "engine/io/FileUtils.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Missing.h"

namespace engine {
namespace {

constexpr mode_t kFileMode = 0644;
constexpr mode_t kFolderMode = 0755;

/// Kept apart from any one FileUtils, so that a delegate can come and go without losing them.
struct Places {
    std::mutex mutex;
    std::string resourceRoot;
    std::string writablePath;
    std::vector<std::string> searchPaths;
};

/// Never destroyed: loader threads may still read while the process ends.
Places& places() {
    static auto* const s_places = new Places;
    return *s_places;
}

std::atomic<FileUtils*> s_delegate = nullptr;

std::string lastError() {
    return std::generic_category().message(errno);
}

bool isOfKind(const std::string& path, mode_t kind) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == kind;
}

/// Every path that a name may stand for, the best first.
std::vector<std::string> candidatesFor(const std::string& name) {
    if (name.starts_with('/')) return {name};

    Places& known = places();
    const std::lock_guard lock(known.mutex);
    std::vector<std::string> paths;
    for (const std::string& folder : known.searchPaths) {
        const std::string fullFolder = folder.starts_with('/') ? folder : known.resourceRoot + folder;
        paths.push_back(fullFolder + name);
    }
    paths.push_back(known.resourceRoot + name);
    return paths;
}

bool readAll(int file, Data& data) {
    struct stat status {};
    if (::fstat(file, &status) != 0) return false;

    data.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t count = ::read(file, data.data() + done, data.size() - done);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) done += static_cast<std::size_t>(count);
    }
    data.resize(done);
    return true;
}

bool writeAll(int file, Bytes data) {
    while (!data.empty()) {
        const ssize_t count = ::write(file, data.data(), data.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) data = data.subspan(static_cast<std::size_t>(count));
    }
    // The bytes must be on the disk before the rename is, or a power cut could leave an empty file.
    return ::fdatasync(file) == 0;
}

constexpr std::string_view kTemporaryEnding = ".tmp";

/// Beside the file, since a rename can't cross file systems, and unlike that of any other writer at work. Hidden, so
/// that no listing takes it for a file; the writer's process id in it tells whether that writer is still alive.
std::string temporaryNameFor(const std::string& path) {
    static std::atomic<unsigned> s_count = 0;
    const std::size_t nameAt = path.rfind('/') + 1;  // 0 when there is no slash
    return path.substr(0, nameAt) + "." + path.substr(nameAt) + "." + std::to_string(::getpid()) + "-" +
           std::to_string(++s_count) + std::string(kTemporaryEnding);
}

/// The process that wrote a temporary, from ".NAME.PID-COUNT.tmp"; 0 for any other name.
pid_t writerOf(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(kTemporaryEnding)) return 0;
    name.remove_suffix(kTemporaryEnding.size());
    const std::size_t dash = name.rfind('-'), dot = name.rfind('.', dash);
    if (dash == std::string_view::npos || dot == std::string_view::npos) return 0;
    pid_t writer = 0;
    const std::string_view digits = name.substr(dot + 1, dash - dot - 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
    return error == std::errc() && end == digits.data() + digits.size() ? writer : 0;
}

/// A process killed in the middle of a write leaves its temporary behind; the next write in that folder removes it,
/// so that they can't pile up.
void removeStaleTemporaries(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t writer = writerOf(entry->path().filename().native());
        const bool isGone = writer > 0 && writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH;
        if (isGone) ::unlink(entry->path().c_str());
    }
}

}  // namespace

FileUtils& FileUtils::instance() {
    static auto* const s_own = new FileUtils;
    FileUtils* delegate = s_delegate;
    return delegate ? *delegate : *s_own;
}

void FileUtils::setDelegate(FileUtils* delegate) {
    s_delegate = delegate;
}

void FileUtils::setResourceRoot(const std::string& folder) {
    // Absolute, so that the full path of a resource can be passed back in as a name.
    std::error_code error;
    const std::string root = withSlash(std::filesystem::absolute(folder, error).string());
    const std::lock_guard lock(places().mutex);
    places().resourceRoot = root;
}

std::string FileUtils::getResourceRoot() const {
    const std::lock_guard lock(places().mutex);
    return places().resourceRoot;
}

void FileUtils::addSearchPath(const std::string& folder, bool inFront) {
    const std::lock_guard lock(places().mutex);
    std::vector<std::string>& paths = places().searchPaths;
    std::erase(paths, withSlash(folder));
    paths.insert(inFront ? paths.begin() : paths.end(), withSlash(folder));
}

void FileUtils::setWritablePath(const std::string& folder) {
    std::error_code error;
    const std::string path = withSlash(std::filesystem::absolute(folder, error).string());
    const std::lock_guard lock(places().mutex);
    places().writablePath = path;
}

std::string FileUtils::getWritablePath() const {
    const std::lock_guard lock(places().mutex);
    return places().writablePath;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    for (const std::string& path : candidatesFor(name)) {
        if (isOfKind(path, S_IFREG)) return path;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

Data FileUtils::getDataFromFile(const std::string& name) const {
    return getFileData(name);
}

Data FileUtils::getFileData(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        logError("Can't read %s: there is no such file", name.c_str());
        reportMissing(name);
        return {};
    }

    Data data;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 || !readAll(file, data)) {
        logError("Can't read %s: %s", path.c_str(), lastError().c_str());
        data.clear();
    }
    if (file >= 0) ::close(file);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return std::string(asText(getFileData(name)));
}

bool FileUtils::writeDataToFile(Bytes data, const std::string& path) {
    removeStaleTemporaries(getFolderOf(path).empty() ? "." : getFolderOf(path));
    const std::string temporary = temporaryNameFor(path);
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    const bool written = file >= 0 && writeAll(file, data) && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        logError("Can't write %s: %s", path.c_str(), lastError().c_str());
        ::unlink(temporary.c_str());
    }
    if (file >= 0) ::close(file);
    return written;
}

bool FileUtils::createDirectory(const std::string& path) {
    const std::string folder = withSlash(path);
    for (auto slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        const std::string prefix = folder.substr(0, slash);
        if (isOfKind(prefix, S_IFDIR) || ::mkdir(prefix.c_str(), kFolderMode) == 0) continue;

        const std::string reason = lastError();
        if (isOfKind(prefix, S_IFDIR)) continue;  // Another thread was quicker.
        logError("Can't make the folder %s: %s", prefix.c_str(), reason.c_str());
        return false;
    }
    return !folder.empty();
}

bool FileUtils::removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

std::vector<std::string> FileUtils::listFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (!name.starts_with('.') && isOfKind(entry->path().string(), S_IFREG)) names.push_back(std::move(name));
    }
    return names;
}

std::string FileUtils::getFolderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string FileUtils::withSlash(std::string_view folder) {
    std::string result(folder);
    if (!result.empty() && !result.ends_with('/')) result += '/';
    return result;
}

}  // namespace engine
