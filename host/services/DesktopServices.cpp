/*
 * Stands in for the mobile platform that the game talks to. The constructor registers the object
 * with KVUtils, and requests then arrive in three ways: perform acts or shows a notice,
 * performWithCallback also sends a result back through onPlatformAnswer, and ask returns text
 * directly. Each request is first announced to the setup's observer. The setup's callbacks are
 * optional, so the same code works with a screen or without one.
 */
#include "host/services/DesktopServices.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <sys/stat.h>
#include <sys/utsname.h>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "framework/platform/ActionData.h"
#include "framework/platform/KVUtils.h"

namespace host {
namespace {

using engine::FileUtils;
using hollimo::KVUtils;
using hollimo::PlatformAction;
using hollimo::PlatformAnswer;

constexpr char kNo[] = "N";

// A row shared by both tables below: in one the text is shown to the player, in the other it is
// returned to the game.
struct ActionText {
    PlatformAction action;
    const char* text;
};

/// In the game's language for the child, and in English for whoever else sits beside her.
constexpr ActionText kNotices[] = {
    {PlatformAction::OpenUrl, "电脑版不能打开网页\nThe desktop version opens no web pages"},
    {PlatformAction::SendEMail, "电脑版不能发邮件\nThe desktop version has no mail"},
    {PlatformAction::SharePhoto, "电脑版不能分享\nThe desktop version has no sharing"},
    {PlatformAction::PromptForRating, "电脑版不能评分\nThe desktop version has no rating"},
    {PlatformAction::ShowForParentDialog, "电脑版没有家长页面\nThe desktop version has no page for parents"},
    {PlatformAction::AnnouncePhotoSaved, "照片已保存到相册\nThe photo is in your pictures folder"},
};

constexpr ActionText kFixedAnswers[] = {
    {PlatformAction::BackPressed, "0"},
    {PlatformAction::DeviceType, "Desktop"},
    {PlatformAction::VantrelDeviceType, "Desktop"},
    {PlatformAction::StoreName, "DESKTOP"},
    {PlatformAction::Channel, "desktop"},
    {PlatformAction::SetNativeVersion, hollimo::kYes},
    {PlatformAction::IsAdsVisible, kNo},
    {PlatformAction::IsAdsReallyVisible, kNo},
    {PlatformAction::AdsSize, "{0,0}"},
    {PlatformAction::IsInterstitialReady, "0"},
    {PlatformAction::IsOfferwallReady, "0"},
    {PlatformAction::IsMoreGameEnabled, "0"},
    {PlatformAction::IsNetworkAvailable, kNo},
    {PlatformAction::IsWifiAvailable, kNo},
};

/// Empty for an action that the table doesn't hold.
std::string lookUp(std::span<const ActionText> table, PlatformAction action) {
    const auto row = std::ranges::find(table, action, &ActionText::action);
    // An empty text suits both users: notify shows nothing for it, and ask returns it as the
    // answer for an action it doesn't know.
    return row == table.end() ? "" : row->text;
}

/// Reads "text", "title|text" or "title|text|button|...". The buttons given stand in where the data name none.
MessageBox parseMessageBox(const std::string& data, std::vector<std::string> buttons) {
    std::vector<std::string> fields;
    KVUtils::split(data, "|", fields);
    // A single field is the text and not the title. "Hello" gives an untitled box, and "Hello|Bye"
    // one titled "Hello".
    if (fields.size() == 1) return {"", fields[0], std::move(buttons)};
    // From the third field on, the data's own buttons replace the given ones altogether:
    // "Save|Keep it?|Keep|Drop" has the buttons "Keep" and "Drop".
    if (fields.size() > 2) buttons.assign(fields.begin() + 2, fields.end());
    return {fields[0], fields[1], std::move(buttons)};
}

/// Answers "folder|suffix". A relative folder is one of the resource pack.
std::string listFolder(const std::string& data) {
    // The last bar divides the two. Without one, bar is the data's length, so all of it is the
    // folder and the empty suffix matches every file.
    const auto bar = std::min(data.rfind('|'), data.size());
    const std::string folder = data.substr(0, bar);
    const std::string suffix = data.substr(std::min(bar + 1, data.size()));

    std::vector<std::string> names =
        FileUtils::listFiles(folder.starts_with('/') ? folder : FileUtils::instance().getResourceRoot() + folder);
    // Sorted so that the answer doesn't depend on the order in which the files were listed.
    std::ranges::sort(names);
    std::string answer;
    for (const std::string& name : names) {
        // A bar ends each name in the answer, so a name that contains one is left out. With
        // "maps|.json", the files b.json, a.json and c.png give "a.json|b.json|".
        if (name.ends_with(suffix) && name.find('|') == std::string::npos) answer += name + '|';
    }
    return answer;
}

std::string describeSystem() {
    utsname system{};
    // If the system gives no description, the answer is empty.
    if (::uname(&system) != 0) return {};
    return hollimo::joinFields(' ', system.sysname, system.release, system.machine);
}

std::string getUptimeMilliseconds() {
    timespec uptime{};
    ::clock_gettime(CLOCK_BOOTTIME, &uptime);
    // CLOCK_BOOTTIME also counts the time that the machine was suspended. 12 seconds and
    // 345,678,901 nanoseconds give "12345".
    return std::to_string(std::int64_t{uptime.tv_sec} * 1000 + uptime.tv_nsec / 1'000'000);
}

/// Files need no leave on a desktop; a camera and a microphone are never used.
std::string grant(const std::string& permissions) {
    const auto isStorage = [](auto permission) { return permission == hollimo::AndroidPermission::Storage; };
    // One permission other than storage turns the answer for the whole list into no. An empty list
    // gives yes.
    return std::ranges::all_of(KVUtils::str2Permission(permissions), isStorage) ? hollimo::kYes : kNo;
}

void answer(PlatformAnswer type, const std::string& text = {}) {
    // The result code is 0 here; the game tells these answers apart by their type.
    KVUtils::onPlatformAnswer(0, text, static_cast<int>(type));
}

}  // namespace

DesktopServices::DesktopServices(Setup setup) : m_setup(std::move(setup)) {
    // The registered pointer is this object itself, so it has to stay where it is until the
    // destructor withdraws it.
    KVUtils::setPlatform(this);
}

DesktopServices::~DesktopServices() {
    // Withdrawn first, so that the game no longer reaches this object while it is being taken
    // down.
    KVUtils::setPlatform(nullptr);
    std::error_code ignored;
    // Only a folder that makeTemporaryFolder created itself is deleted; one named in the setup is
    // left alone. Errors are swallowed, since a destructor has nobody to report them to.
    if (m_ownsTemporaryFolder) std::filesystem::remove_all(m_setup.temporaryFolder, ignored);
}

void DesktopServices::perform(PlatformAction action, const std::string& data) {
    // Announced before anything is done, so the observer also hears of actions that end without an
    // effect here.
    announce(action, data);
    switch (action) {
        case PlatformAction::Exit: return answer(PlatformAnswer::Exit);
        case PlatformAction::RequestPermission: return answer(PlatformAnswer::Permission, grant(data));
        case PlatformAction::AnalyticsEvent: return engine::logDebug("Analytics: %s", data.c_str());
        // This request expects no answer, so the button that was pressed is dropped.
        case PlatformAction::ShowAwardDialog: showMessageBox(parseMessageBox(data, {"OK"})); return;
        // An action without a notice of its own ends here silently.
        default: return notify(lookUp(kNotices, action));
    }
}

void DesktopServices::performWithCallback(PlatformAction action, int /*tag*/, const std::string& data) {
    announce(action, data);
    int result = 0;
    switch (action) {
        case PlatformAction::Message:
        case PlatformAction::Message3Button: result = showMessageBox(parseMessageBox(data, {"OK"})); break;
        case PlatformAction::MessageYesNo: result = showMessageBox(parseMessageBox(data, {"Yes", "No"})); break;
        default: break;  // A video, a recording or the camera: over at once, with nothing to show for it.
    }
    // An answer goes out on every path, so that a game waiting for one can go on. Its type is the
    // number of the action itself, unlike the answers from perform.
    KVUtils::onPlatformAnswer(result, "", static_cast<int>(action));
}

std::string DesktopServices::ask(PlatformAction action, const std::string& data) {
    announce(action, data);
    switch (action) {
        case PlatformAction::AlbumFolder: return makeAlbumFolder(data);
        case PlatformAction::TemporaryFolder: return makeTemporaryFolder();
        case PlatformAction::FolderFiles: return listFolder(data);
        case PlatformAction::SystemUptime: return getUptimeMilliseconds();
        case PlatformAction::OsFullName:
        case PlatformAction::FeedbackDetails: return describeSystem();
        // No translation takes place: the text comes back as it was given.
        case PlatformAction::LocalizedString: return data;
        case PlatformAction::HasPermission: return grant(data);
        default: return lookUp(kFixedAnswers, action);
    }
}

void DesktopServices::announce(PlatformAction action, const std::string& data) const {
    if (m_setup.onAction) m_setup.onAction(action, data);
}

void DesktopServices::notify(const std::string& text) const {
    if (m_setup.showNotice && !text.empty()) m_setup.showNotice(text);
}

int DesktopServices::showMessageBox(const MessageBox& box) const {
    // Without a way to show boxes, the last button counts as pressed: index 1 of "Yes" and "No",
    // which declines, and 0 for a lone "OK".
    return m_setup.showMessageBox ? m_setup.showMessageBox(box) : static_cast<int>(box.buttons.size()) - 1;
}

std::string DesktopServices::makeAlbumFolder(const std::string& name) const {
    if (m_setup.picturesFolder.empty()) return {};

    // One plain name, so that no album lies outside the pictures folder.
    std::string album = KVUtils::replaceAll(name, "/", "");
    // Leading dots go after the slashes, so no name can climb upwards or be hidden: "../a" becomes
    // "..a" and then "a".
    album.erase(0, album.find_first_not_of('.'));
    const std::string folder = FileUtils::withSlash(m_setup.picturesFolder) + FileUtils::withSlash(album);
    return FileUtils::createDirectory(folder) ? folder : "";
}

std::string DesktopServices::makeTemporaryFolder() {
    // A reference to the setup's own field, so a folder made below is remembered and later calls
    // return the same one.
    std::string& folder = m_setup.temporaryFolder;
    if (folder.empty()) {
        std::error_code error;
        std::string fresh = std::filesystem::temp_directory_path(error) / "hollimo-XXXXXX";
        // mkdtemp writes the unique letters over the X's in place, so fresh then holds the real
        // path.
        if (error || !::mkdtemp(fresh.data())) {
            engine::logError("Can't make a temporary folder like %s", fresh.c_str());
            return {};
        }
        folder = fresh;
        // Set only once the folder exists; it tells the destructor that the folder is this
        // object's to delete.
        m_ownsTemporaryFolder = true;
    }
    // This runs on every call, so a folder deleted in the meantime is made again. The mode lets
    // only the owner read, write and enter it, and if that can't be set, no folder is given out.
    if (!FileUtils::createDirectory(folder) || ::chmod(folder.c_str(), S_IRWXU) != 0) return {};
    return FileUtils::withSlash(folder);
}

}  // namespace host
