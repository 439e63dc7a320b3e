/*
 * Turns dialogs, links, sharing, rating prompts, analytics, camera, video, recording and
 * notifications into requests to the platform. The arguments are packed into one text and sent
 * with a PlatformAction, directly or through a sibling method. Callers that pass a callback go
 * through callaction_void_callback with a tag. Field order and separator are the contract with the
 * receiving side: bars part the fields of dialogs, sharing, camera and video requests, commas
 * those of ratings, analytics and recording.
 */
#include "BuildSettings.h"
#include "framework/platform/ActionData.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

/// The tag of a message whose answer nobody waits for.
constexpr int kNoTag = -1;

std::string toDeviceField(const Rect& rect) {
    return joinFields(',', KVUtils::design2RuntimeX(static_cast<int>(rect.origin.x), KVAlignment::Near),
                      KVUtils::design2RuntimeY(static_cast<int>(rect.origin.y), KVAlignment::Near),
                      KVUtils::design2RuntimeW(static_cast<int>(rect.size.width)),
                      KVUtils::design2RuntimeH(static_cast<int>(rect.size.height)));
}

// Picking a photo is a camera request with an empty text and its switches off. The source and the
// flag travel as a comma list in the extra field, the last one of the request.
void selectPhoto(const char* source, int tag, KVActionCallback callback, bool flag) {
    KVUtils::showARCamera(tag, "", false, false, false, false, std::move(callback), false,
                          joinFields(',', source, flag));
}

}  // namespace

// Takes the callback route like the question dialogs, but with kNoTag and no callback.
void KVUtils::showMessage(const std::string& text) {
    callaction_void_callback(PlatformAction::Message, kNoTag, text, nullptr);
}

// Title and text share one string, title first, so the one-text form can carry both.
void KVUtils::showMessage(const std::string& title, const std::string& text) {
    showMessage(joinFields('|', title, text));
}

void KVUtils::showMessageYesNo(const std::string& text, int tag, KVActionCallback callback) {
    callaction_void_callback(PlatformAction::MessageYesNo, tag, text, std::move(callback));
}

void KVUtils::showMessageYesNo(const std::string& title, const std::string& text, int tag, KVActionCallback callback) {
    showMessageYesNo(joinFields('|', title, text), tag, std::move(callback));
}

void KVUtils::showMessage3Button(const std::string& text, int tag, KVActionCallback callback) {
    callaction_void_callback(PlatformAction::Message3Button, tag, text, std::move(callback));
}

void KVUtils::showMessage3Button(const std::string& title, const std::string& message, const std::string& button1,
                                 const std::string& button2, const std::string& button3, int tag,
                                 KVActionCallback callback) {
    // The first button is always sent, the other two only when they have a name. An empty name
    // leaves no gap: title T, message M and the buttons A, empty and C give T|M|A|C, so C moves up
    // to the second button's place.
    std::string text = joinFields('|', title, message, button1);
    if (!button2.empty()) text = joinFields('|', text, button2);
    if (!button3.empty()) text = joinFields('|', text, button3);
    showMessage3Button(text, tag, std::move(callback));
}

void KVUtils::showAwardDialog(const std::string& title, const std::string& text) {
    callaction_void(PlatformAction::ShowAwardDialog, joinFields('|', title, text));
}

void KVUtils::showForParentDialog(const std::string& appId, const std::string& url) {
    callaction_void(PlatformAction::ShowForParentDialog, joinFields('|', appId, url));
}

void KVUtils::showVerificationDialog(int kind) {
    callaction_void(PlatformAction::ShowVerificationDialog, toField(kind));
}

void KVUtils::openURL(const std::string& url) {
    callaction_void(PlatformAction::OpenUrl, url);
}

// An empty address selects the one from the build settings.
void KVUtils::openPromotionURL(const std::string& url) {
    openURL(url.empty() ? settings::kPromotionUrl : url);
}

void KVUtils::sendEMail(const std::string& to, const std::string& subject, const std::string& body,
                        const std::string& attachment) {
    callaction_void(PlatformAction::SendEMail, joinFields('|', to, subject, body, attachment));
}

// The app id goes first in the text, although it is the last parameter.
void KVUtils::facebookUploadPhoto(const std::string& path, const std::string& text, const std::string& appId) {
    callaction_void(PlatformAction::SharePhoto, joinFields('|', appId, path, text));
}

void KVUtils::sharePhoto(const std::string& path, const std::string& text, const std::string& appId) {
    facebookUploadPhoto(path, text, appId);
}

// Title and link are not sent, and the app id goes out empty.
void KVUtils::richSharePhoto(const std::string& path, const std::string& text, const std::string& /*title*/,
                             const std::string& /*link*/) {
    sharePhoto(path, text, "");
}

void KVUtils::checkRatingOnStartup(const std::string& title, const std::string& text, const std::string& url,
                                   bool flag) {
    callaction_void(PlatformAction::CheckRating, joinFields(',', title, text, url, flag));
}

void KVUtils::firstTimeRating(const std::string& title, const std::string& text, const std::string& url) {
    checkRatingOnStartup(title, text, url, false);
}

void KVUtils::promptForRating(const std::string& title, const std::string& text, const std::string& url, bool flag) {
    callaction_void(PlatformAction::PromptForRating, joinFields(',', title, text, url, flag));
    // Counts that the prompt was requested, whatever the player then answers.
    umengEvent0("initiativeRate");
}

void KVUtils::setRateClickCallbackEnabled(bool enabled) {
    callaction_void(PlatformAction::EnableRateClickCallback, toField(enabled));
}

// The name comes first and the values follow in order: level with the values 3 and win is sent as
// level,3,win. Without values the text is the bare name.
void KVUtils::umengEvent(const std::string& name, const std::vector<std::string>& values) {
    std::string text = name;
    for (const std::string& value : values) text = joinFields(',', text, value);
    callaction_void(PlatformAction::AnalyticsEvent, text);
}

void KVUtils::umengEvent0(const std::string& name) {
    umengEvent(name, {});
}

void KVUtils::umengEvent1(const std::string& name, const std::string& value) {
    umengEvent(name, {value});
}

// flag5 stands behind the callback in the parameter list but directly after flag4 in the text. Tag
// and callback travel outside the text. The extra field comes last and may itself be a comma list,
// as in selectPhoto.
void KVUtils::showARCamera(int tag, const std::string& text, bool flag1, bool flag2, bool flag3, bool flag4,
                           KVActionCallback callback, bool flag5, const std::string& extra) {
    callaction_void_callback(PlatformAction::Camera, tag,
                             joinFields('|', text, flag1, flag2, flag3, flag4, flag5, extra), std::move(callback));
}

void KVUtils::selectPhotoFromDeviceAlbum(int tag, KVActionCallback callback, bool flag) {
    selectPhoto("OPEN_ALBUM", tag, std::move(callback), flag);
}

void KVUtils::selectPhotoFromDeviceCamera(int tag, KVActionCallback callback, bool flag) {
    selectPhoto("OPEN_CAMERA", tag, std::move(callback), flag);
}

// The rectangles are given in design units and become comma lists inside the bar-separated text,
// which makes four fields: file, skip button and the two rectangles. The tag is fixed at 0.
void KVUtils::playVideo(const std::string& file, KVActionCallback callback, const std::string& skipButton,
                        const Rect& skipRect, const Rect& secondRect) {
    callaction_void_callback(PlatformAction::PlayVideo, 0,
                             joinFields('|', file, skipButton, toDeviceField(skipRect), toDeviceField(secondRect)),
                             std::move(callback));
}

void KVUtils::talkingStartRecord(float a, float b, float c, bool flag, float d, int tag, KVActionCallback callback) {
    callaction_void_callback(PlatformAction::StartRecord, tag, joinFields(',', a, b, c, flag, d), std::move(callback));
}

void KVUtils::talkingStopRecord() {
    callaction_void(PlatformAction::StopRecord);
}

void KVUtils::talkingStartPlayLast(float pitch, int tag, KVActionCallback callback) {
    callaction_void_callback(PlatformAction::PlayRecord, tag, toField(pitch), std::move(callback));
}

void KVUtils::talkingStopPlaying(bool flag) {
    callaction_void(PlatformAction::StopPlayingRecord, toField(flag));
}

void KVUtils::addLocalNotification(const std::string& text, float seconds, bool flag, const std::string& extra) {
    callaction_void(PlatformAction::AddNotification, joinFields('|', text, seconds, flag, extra));
}

void KVUtils::clearAllLocalNotifications() {
    callaction_void(PlatformAction::ClearNotifications);
}

}  // namespace hollimo
