/*
 * Asks the platform about the device, the network and permissions, and passes on vibration and
 * permission requests. Device type, store name and channel are kept after the first answer that
 * isn't empty; the other questions are put to the platform on every call. The performance checks
 * all derive from the device type, and some of them fix their result on first use. Permissions
 * travel as comma-separated numbers, and the latest request is remembered for the event that
 * reports its outcome.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "framework/platform/ActionData.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

// An empty answer isn't kept, so a question asked too early is simply repeated next time. The
// returned reference is to the caller's own static string.
const std::string& askUntilAnswered(PlatformAction action, std::string& answer) {
    if (answer.empty()) answer = KVUtils::callaction_retstr(action);
    return answer;
}

std::string joinPermissions(const std::vector<AndroidPermission>& permissions) {
    std::string list;
    for (const AndroidPermission permission : permissions) {
        // The comma goes before each number but the first: 3 and 7 give "3,7", and no permissions
        // give an empty text.
        if (!list.empty()) list += ',';
        list += toField(static_cast<int>(permission));
    }
    return list;
}

}  // namespace

// Holds the latest request only; handleActionCallback puts it into the permission event.
std::string KVUtils::s_requestedPermissions;

std::string KVUtils::getDeviceType() {
    static std::string s_type;
    return askUntilAnswered(PlatformAction::DeviceType, s_type);
}

std::string KVUtils::getPlatformStoreName() {
    static std::string s_name;
    return askUntilAnswered(PlatformAction::StoreName, s_name);
}

std::string KVUtils::getTevraChannel() {
    static std::string s_channel;
    return askUntilAnswered(PlatformAction::Channel, s_channel);
}

std::string KVUtils::getVantrelStyleDeviceType() {
    return callaction_retstr(PlatformAction::VantrelDeviceType);
}

std::string KVUtils::getDeviceOSFullname() {
    return callaction_retstr(PlatformAction::OsFullName);
}

std::string KVUtils::getTemporaryFolderPath() {
    return callaction_retstr(PlatformAction::TemporaryFolder);
}

std::string KVUtils::getLocalizedString(const std::string& key) {
    return callaction_retstr(PlatformAction::LocalizedString, key);
}

std::int64_t KVUtils::getSystemUptime() {
    // An empty or non-numeric answer gives 0.
    return std::atoll(callaction_retstr(PlatformAction::SystemUptime).c_str());
}

bool KVUtils::isNetworkAvailable() {
    return callaction_retstr(PlatformAction::IsNetworkAvailable) == kYes;
}

bool KVUtils::isWifiNetworkAvailable() {
    return callaction_retstr(PlatformAction::IsWifiAvailable) == kYes;
}

bool KVUtils::backPressed() {
    // Only the first character counts, so an empty answer means false.
    return callaction_retstr(PlatformAction::BackPressed).starts_with('1');
}

void KVUtils::setTevraNativeAndroidVersion(int version) {
    // The mark is stored only when the platform confirms the version, and it is never taken back
    // here.
    if (callaction_retstr(PlatformAction::SetNativeVersion, toField(version)) == kYes) {
        KeyValueStore::instance().setInt("IsNewTevraAndroidNativeVersion", 1);
    }
}

void KVUtils::playVibrateEffect() {
    callaction_void(PlatformAction::Vibrate);
}

void KVUtils::playUIImpactFeedback(int strength) {
    callaction_void(PlatformAction::ImpactFeedback, toField(strength));
}

bool KVUtils::isIPhone5() {
    // Fixed by the first call for the rest of the run, so the platform has to be set before it:
    // without one the device type is empty and the result stays false.
    static const bool s_answer = getDeviceType() == "iPhone5";
    return s_answer;
}

bool KVUtils::isSmallScreen() {
    // Covers every type that begins this way, "iPhone5" included.
    return getDeviceType().starts_with("iPhone");
}

bool KVUtils::isLowPerformanceDevice() {
    // "iPhone" has to match exactly, so "iPhone5" isn't counted, while every type beginning with
    // "Android" is.
    static const bool s_answer = getDeviceType() == "iPhone" || getDeviceType().starts_with("Android");
    return s_answer;
}

bool KVUtils::isIosLowPerformanceDevice() {
    static const bool s_answer = getDeviceType() == "iPad1" || getDeviceType() == "iPhone";
    return s_answer;
}

// Each of these checks widens the one before: first "iPad1" and "iPhone", then also "iPad2", then
// also "iPadMini1".
bool KVUtils::isIosLowPerformanceDeviceIPad2() {
    return isIosLowPerformanceDevice() || getDeviceType() == "iPad2";
}

bool KVUtils::isIosLowPerformanceDeviceIPad2Mini1() {
    return isIosLowPerformanceDeviceIPad2() || getDeviceType() == "iPadMini1";
}

bool KVUtils::hasAndroidPermission(const std::vector<AndroidPermission>& permissions) {
    // The platform gets the whole list in one question and gives one answer for it.
    return callaction_retstr(PlatformAction::HasPermission, joinPermissions(permissions)) == kYes;
}

bool KVUtils::hasAndroidPermission(AndroidPermission permission) {
    return hasAndroidPermission(std::vector{permission});
}

void KVUtils::requestAndroidPermission(const std::vector<AndroidPermission>& permissions) {
    // Stored before the platform is called, because the answer may arrive during that call and
    // handleActionCallback reads the list.
    s_requestedPermissions = joinPermissions(permissions);
    logDebug("KVUtils: KVUtils Request Android Permission : %s.", s_requestedPermissions.c_str());
    callaction_void(PlatformAction::RequestPermission, s_requestedPermissions);
}

void KVUtils::requestAndroidPermission(AndroidPermission permission) {
    requestAndroidPermission(std::vector{permission});
}

// The way back from joinPermissions. Numbers aren't checked against the enumeration, so a result
// may be a value that it doesn't name.
std::vector<AndroidPermission> KVUtils::str2Permission(std::string_view text) {
    std::vector<int> numbers;
    parseIntString(text, numbers);
    std::vector<AndroidPermission> permissions(numbers.size());
    std::ranges::transform(numbers, permissions.begin(), [](int number) { return AndroidPermission{number}; });
    return permissions;
}

}  // namespace hollimo
