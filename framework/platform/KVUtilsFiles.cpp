/*
 * Finds, copies, deletes and lists files, and builds or takes apart their names. A listing comes
 * from the file system or from the platform, depending on the folder, and is then ordered and
 * turned into full paths. The name functions build on one another: addFileSuffix first removes an
 * old suffix, and the numbered names and lists all come from createFileName.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/io/FileUtils.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr char kPictureEnding[] = ".png";

/// Everything outside this folder is packed into the app, where only the platform can list it.
constexpr std::string_view kAppDataFolder = "/data/data/";

std::vector<std::string> listNames(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> names;
    if (folder.starts_with(kAppDataFolder)) {
        names = FileUtils::listFiles(folder);
        // The file system lists everything, so the suffix is applied here; the platform receives
        // it with the folder.
        std::erase_if(names, [&suffix](const std::string& name) { return !name.ends_with(suffix); });
    } else {
        KVUtils::split(KVUtils::callaction_retstr(PlatformAction::FolderFiles, folder + "|" + suffix), "|", names);
        // An empty part would later turn into the path of the folder itself.
        std::erase(names, "");
    }
    return names;
}

}  // namespace

bool KVUtils::fileExists(const std::string& name) {
    return FileUtils::instance().isFileExist(name);
}

std::string KVUtils::getWritableFolderPath(const std::string& sub) {
    std::string path = FileUtils::instance().getWritablePath() + FileUtils::withSlash(sub);
    // Only a named subfolder is created; the writable folder itself is taken to exist.
    if (!sub.empty()) FileUtils::createDirectory(path);
    return path;
}

std::string KVUtils::getCachesFolderPath(const std::string& sub) {
    // There is no separate place for caches: both functions give the same folder.
    return getWritableFolderPath(sub);
}

bool KVUtils::deleteFile(const std::string& path) {
    return FileUtils::removeFile(path);
}

bool KVUtils::copyFile(const std::string& from, const std::string& to) {
    const Data data = FileUtils::instance().getFileData(from);
    // Empty data may come from an empty file or from a missing one. Only the first is copied; for
    // a missing file nothing is written.
    return (!data.empty() || fileExists(from)) && FileUtils::writeDataToFile(data, to);
}

void KVUtils::getFolderFiles(const std::string& folder, std::vector<std::string>& out, const std::string& suffix,
                             KVFileOrder order) {
    std::vector<std::string> names = listNames(folder, suffix);
    if (order == KVFileOrder::Ascending) std::ranges::sort(names);
    // Reversed turns the order of the listing around without sorting it, so it isn't the opposite
    // of Ascending.
    if (order == KVFileOrder::Reversed) std::ranges::reverse(names);
    // Appends, so what the caller already has in the list stays.
    for (const std::string& name : names) out.push_back(FileUtils::withSlash(folder) + name);
}

std::string KVUtils::getFilePath(std::string_view path) {
    return FileUtils::getFolderOf(path);
}

std::string KVUtils::getFileName(std::string_view path) {
    return std::string(path.substr(getFilePath(path).size()));
}

int KVUtils::getFileNameNo(std::string_view path) {
    // Needs a slash and a dot somewhere in the path, or the result is -1. "a/012.png" gives 12,
    // and "a/x.png" gives 0 because its name doesn't start with a number.
    if (path.find('/') == kNowhere || path.find('.') == kNowhere) return -1;
    return std::atoi(getFileName(path).c_str());
}

std::string KVUtils::removeFileSuffix(std::string_view name, std::string_view mark) {
    std::string result(name);
    const auto start = name.rfind(mark);
    const auto dot = name.rfind('.');
    // With the mark "_", "a/b_2.png" becomes "a/b.png". In "a_b/c.png" the last mark belongs to
    // the folder, so the name stays as it is, as it does without a mark or a dot.
    if (dot != kNowhere && start < dot && name.find('/', start) == kNowhere) result.erase(start, dot - start);
    return result;
}

std::string KVUtils::addFileSuffix(std::string_view name, std::string_view mark, std::string_view suffix) {
    // The old suffix goes first so that repeated calls don't pile up: "b_2.png" with the number 3
    // becomes "b_3.png". A name without a dot gets no suffix.
    std::string result = removeFileSuffix(name, mark);
    const auto dot = result.rfind('.');
    if (dot != kNowhere) result.insert(dot, std::string(mark).append(suffix));
    return result;
}

std::string KVUtils::addFileSuffix(std::string_view name, std::string_view mark, int n) {
    return addFileSuffix(name, mark, std::to_string(n));
}

std::string KVUtils::createFileName(const std::string& prefix, int n, int width, const char* ending) {
    // A null ending stands for ".png".
    return stringAddInt(prefix, n, width) + (ending ? ending : kPictureEnding);
}

std::string KVUtils::createFileNameSuffix(const std::string& prefix, int a, int b, int width) {
    // The inner call uses the dash as its ending, so the two numbers are joined by it and only the
    // outer call adds ".png".
    return createFileName(createFileName(prefix, a, width, "-"), b, width);
}

std::vector<std::string> KVUtils::createFileList(const std::string& prefix, int count, int first, int width) {
    std::vector<std::string> list;
    // A negative count would turn into a huge unsigned size and make reserve throw; as it is, the
    // list stays empty.
    list.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) list.push_back(createFileName(prefix, first + i, width));
    return list;
}

void KVUtils::deleteFileList(std::vector<std::string>& list) {
    // Empties the list only; the files on disk stay.
    list.clear();
}

}  // namespace hollimo
