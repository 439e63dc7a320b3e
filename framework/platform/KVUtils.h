#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "framework/Namespace.h"
#include "framework/platform/PlatformAction.h"

namespace engine {
class FadeTransition;
class Image;
class Node;
class ParticleSystem;
class RenderTexture;
class Scene;
class Texture;
class TimedAction;
}  // namespace engine

namespace hollimo {

class Platform;

/// How much of the viewport's offset a conversion to device pixels adds: once, not at all, or twice.
enum class KVAlignment { Center = 0, Near = 1, Far = 2 };

/// Where in the game an interstitial is asked for.
enum class KVChartboostLocation { AfterSnapshot = 0, Startup = 1, Resume = 2, BackHome = 3 };

/// A permission, by the number that the Java side knows it by.
enum class AndroidPermission : int { Camera = 0, Microphone = 1, Storage = 2 };

enum class KVFileOrder { AsListed = 0, Ascending = 1, Reversed = 2 };

/// A point of a Bezier path, with the control points of the curve that arrives at it and of the one that leaves it.
struct KVBezierPoint {
    Vec2 anchor;
    Vec2 incoming;
    Vec2 outgoing;
};

/// Takes the platform's answer to an action. The text lasts only as long as the call.
using KVActionCallback = std::function<void(int result, const char* text)>;

/// The custom events that the bridge posts, a tenth of a second after the platform's answer.
inline constexpr char kMoreGameEvent[] = "zvMoreGameEvent";     ///< "show", "close" or "selected"
inline constexpr char kOfferwallEvent[] = "zvOfferwallNotifi";  ///< the reward
inline constexpr char kEndTouchEvent[] = "_zvGetFreeStartedKVBase";
inline constexpr char kInterstitialStartedEvent[] = "zvInterstitialStartedNotif";
inline constexpr char kInterstitialClosedEvent[] = "zvInterstitialClosedNotif";
inline constexpr char kInterstitialFailEvent[] = "zvInterstitialFailNotif";
inline constexpr char kAdsClickEvent[] = "zvAdsClick";
inline constexpr char kPermissionEvent[] = "zvAndroidPermissionNotif";  ///< the list granted, or an empty text

/// The framework's static helpers, and the only way to the platform. For the engine's thread only.
///
/// Each section names the source that holds it.
class KVUtils {
public:
    KVUtils() = delete;

    // ---- Time and chance (KVUtilsTime.cpp) ----

    /// The wall clock.
    static std::int64_t millisecond();
    /// The local time as "20240131235959", and the local date as "20240131".
    static std::string getSystemYMDHMS();
    static std::string getSystemYMD();

    /// Seeds the 48-bit generator from the clock.
    static void randomize();
    /// From 0 to n - 1; 0 for 0.
    static int randomInt(int n);

    /// Refuses until more than `ms` have passed since the last click that it accepted for the key.
    static bool canClick(const std::string& key, std::int64_t ms);
    /// Runs the function once after the delay, whatever has become of the scene: capture weak handles.
    static void delayExecute(float seconds, std::function<void(float elapsed)> function);

    // ---- Texts (KVUtilsText.cpp) ----

    /// Replaces the first occurrence in place, and says whether there was one. A constant text is copied instead.
    static bool replace(std::string& text, std::string_view from, std::string_view to);
    [[nodiscard]] static std::string replace(const std::string& text, std::string_view from, std::string_view to);
    /// Also replaces the occurrences that replacing brings about ("ab" by "b" makes "b" of "aab"), yet always ends.
    static void replaceAll(std::string& text, std::string_view from, std::string_view to);
    [[nodiscard]] static std::string replaceAll(const std::string& text, std::string_view from, std::string_view to);
    /// Appends n, padded with zeros to the width.
    static void stringAddInt(std::string& text, int n, int width);
    [[nodiscard]] static std::string stringAddInt(const std::string& text, int n, int width);

    static bool startWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    static bool endWith(std::string_view text, std::string_view ending) { return text.ends_with(ending); }
    static bool equals(std::string_view a, std::string_view b) { return a == b; }

    /// Appends the pieces between runs of separators: ",a,,b," gives "", "a" and "b".
    static void split(std::string_view text, std::string_view separators, std::vector<std::string>& out);
    /// Appends the numbers of "1,2,3". A field is never empty: "1,,2" is "1" and ",2", which reads as 0.
    static void parseIntString(std::string_view text, std::vector<int>& out);
    /// Reads "{12.5,-3}". Without a comma, x and y stay as they are.
    static void parsePositionString(std::string_view text, float& x, float& y);
    static void parsePositionCString(const char* text, float& x, float& y);
    /// Reads "red|green|blue"; black when a field is missing.
    static Color3B parseColorString(std::string_view text);

    // ---- Files and file names (KVUtilsFiles.cpp) ----

    static bool fileExists(const std::string& name);
    /// The folder `sub` below the writable path, made if need be, with a "/" at its end.
    static std::string getWritableFolderPath(const std::string& sub = {});
    static std::string getCachesFolderPath(const std::string& sub = {});
    static bool deleteFile(const std::string& path);
    static bool copyFile(const std::string& from, const std::string& to);
    /// Appends the paths of the folder's files that end with the suffix. The platform lists all but the app's own
    /// data folders.
    static void getFolderFiles(const std::string& folder, std::vector<std::string>& out, const std::string& suffix,
                               KVFileOrder order = KVFileOrder::AsListed);

    /// Of "a/12.png": "a/", "12.png" and 12. The number is -1 for a path without a slash or a dot.
    static std::string getFilePath(std::string_view path);
    static std::string getFileName(std::string_view path);
    static int getFileNameNo(std::string_view path);
    /// With the mark "_": "a/b_on.png" to "a/b.png", and "a/b.png" or "a/b_off.png" to "a/b_on.png".
    static std::string removeFileSuffix(std::string_view name, std::string_view mark);
    static std::string addFileSuffix(std::string_view name, std::string_view mark, std::string_view suffix);
    static std::string addFileSuffix(std::string_view name, std::string_view mark, int n);

    /// "a07.png" for ("a", 7, 2); a null ending is ".png".
    static std::string createFileName(const std::string& prefix, int n, int width, const char* ending = nullptr);
    /// "a01-02.png" for ("a", 1, 2, 2).
    static std::string createFileNameSuffix(const std::string& prefix, int a, int b, int width);
    /// The names of `count` pictures, numbered from `first`.
    static std::vector<std::string> createFileList(const std::string& prefix, int count, int first, int width);
    static void deleteFileList(std::vector<std::string>& list);

    // ---- Geometry (KVUtilsGeometry.cpp) ----

    /// Scales the rectangle around its centre.
    static void zoomRect(Rect& rect, float factor);
    static constexpr float radianToDegree(float radians) { return radians * 57.29578F; }
    static constexpr float degreeToRadian(float degrees) { return degrees * 0.017453292F; }
    /// The slope of the line through both points, from -pi/2 to pi/2.
    static float twoPointRadian(Vec2 a, Vec2 b);
    /// The direction from b to a, anticlockwise from 0 to a full turn; half a turn for equal points.
    static float twoPointRadianNormal(Vec2 a, Vec2 b);
    static float twoPointDegreeNormal(Vec2 a, Vec2 b);
    /// The angle between two directions, from 0 to 180.
    static float subDegree(float a, float b);

    using CcpArray = std::vector<Vec2>;
    static std::unique_ptr<CcpArray> cloneCcpArray(const CcpArray& points);
    static void clearCcpArray(CcpArray& points);
    static void releaseCcpArray(std::unique_ptr<CcpArray>& points);

    // ---- Bezier paths (KVUtilsBezier.cpp) ----
    // The file is a property list with "points" ("{anchor}|{incoming}|{outgoing}") and "curves" ("0,1,2").
    // Each reader gives one list for each curve.

    static std::vector<std::vector<KVBezierPoint>> preReadBezierPlist(const std::string& file);
    /// The steps of a `sequence`: a placement, then a move to each further point, or last to point 0 when `closed`.
    /// All points are shifted by `origin`; `firstPoint` receives the anchor of point 0, if there is one.
    static std::vector<std::vector<TimedAction*>> readBezierActionPlist(const std::string& file, float segmentSeconds,
                                                                        bool closed, Vec2 origin = {},
                                                                        Vec2* firstPoint = nullptr);
    /// Positions along each curve, both of its ends included.
    static std::vector<std::vector<Vec2>> readBezierPonitsFromPlist(const std::string& file, float spacing,
                                                                    int samples);
    /// Appends positions along one cubic, about `spacing` apart and without its end. `samples` measure its length.
    static void getPointVector(std::vector<Vec2>& out, Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3, float spacing, int samples);

    // ---- The view and its scenes (KVUtilsView.cpp) ----

    /// Design units to device pixels, and back.
    static int design2RuntimeX(int x, KVAlignment alignment);
    static int design2RuntimeY(int y, KVAlignment alignment);
    static int design2RuntimeW(int w);
    static int design2RuntimeH(int h);
    static float runtime2DesignW(int w);
    static float runtime2DesignH(int h);

    /// Replaces the running scene, through a fade when that has a length.
    static void showScene(Scene* scene, float fadeSeconds = 0);
    static void showScene(FadeTransition* transition);

    // ---- Nodes (KVUtilsNodes.cpp) ----

    /// Whether the node and all of its ancestors are visible.
    static bool isVisibleInParent(const Node* node);
    /// The products of the scales, and the sums of the rotations, of the node and its ancestors.
    static Vec2 getNodeToWorldScale(const Node* node);
    static float getNodeToWorldRotation(const Node* node);
    static Vec2 getNodeToWorldRotationXY(const Node* node);

    static Rect calculateAABBInWorld(const Node* node);
    static Rect combineAABBInWorld(const Rect& rect, const Node* node);
    static Rect combineAABBInWorld(std::initializer_list<const Node*> nodes);

    /// Changes the anchor and leaves the node where it is. The first minds scale only, the second also rotation and
    /// skew.
    static void setNodeAnchorPoint(Node* node, Vec2 anchor);
    static void setNodeAnchorPoint2(Node* node, Vec2 anchor);

    /// Among the direct children first, then below each of them in turn.
    static Node* findChildByTag(const Node* node, int tag);
    static Node* findChildByNameStartWith(const Node* node, std::string_view prefix);

    // ---- Particles (KVUtilsParticles.cpp) ----

    /// Adds the file's particle system to the parent, named after the file. Null when the file can't be read.
    static ParticleSystem* playParticle(const std::string& file, Node* parent, int z = 0, bool autoRemove = true,
                                        bool atParentCentre = true, Vec2 position = {}, float scale = 1,
                                        float rotation = 0);

    // ---- Sound (KVUtilsSound.cpp) ----
    // Sounds go by the audio engine's ids; -1 is no sound, and every operation takes it.

    /// Loops the file in place of the music so far. The music that is already on goes on as it is.
    static int playBackgroundMusic(const std::string& file, float volume = 1);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static int getBackgroundMusicId();
    static float getBackgroundMusicVolume();
    static void setBackgroundMusicVolume(float volume);

    /// The two mute switches are saved at once. Muted sounds still run, silently.
    static bool getIsBGMusicMute();
    static void setIsBGMusicMute(bool mute);
    static bool getIsEffectMute();
    static void setIsEffectMute(bool mute);
    /// Makes no difference: a volume of 0 is always silent.
    static void setVolume0ToMute(bool /*mute*/) {}

    /// Registers and preloads an effect, unless its file is missing. Of two with one key, the first is the one played.
    static void addEffect(const std::string& key, const std::string& file);
    static void addEffect(const std::string& file);
    static void addEffectOnce(const std::string& file);
    /// The key that a file gets by default: "a" for "sound/a.mp3".
    static std::string getEffectKeyByFileName(const std::string& file);
    /// -1 and an empty text for an unknown key.
    static int getEffectIndexByKey(const std::string& key);
    static std::string getEffectFileNameByKey(const std::string& key);
    /// Stops and unloads an effect, which stays registered.
    static void releaseEffect(const std::string& file);
    static void releaseEffectByKey(const std::string& key);
    /// Stops, unloads and unregisters effects.
    static void clearAllEffectExcept(const std::vector<std::string>& keepFiles);
    static void clearAllEffect() { clearAllEffectExcept({}); }
    static void clearEffect() { clearAllEffect(); }

    /// Plays a registered effect. The forced forms don't look at the mute switch, only at the global volume factor.
    static int playEffect(const std::string& key, bool loop = false, float volume = 1);
    static int playEffectForce(const std::string& key, bool loop = false, float volume = 1);
    static int playEffectByIndex(int index, bool loop = false, float volume = 1);
    static int playEffectForceByIndex(int index, bool loop = false, float volume = 1);
    static void stopEffect(int id);
    static void pauseEffect(int id);
    static void resumeEffect(int id);
    static bool isEffectPlaying(int id);
    static bool isEffectPaused(int id);
    static bool isEffectPlayingOrPaused(int id);
    /// These leave the music alone.
    static void stopAllEffect() { stopAllEffectExcept({}); }
    static void stopAllEffectExcept(std::vector<int> ids);
    static void pauseAllEffect();
    static void resumeAllEffect();

    /// Around an interstitial: everything runs on, silently.
    static void pauseGameSound();
    static void resumeGameSound();
    /// While the game is in the background: everything stands still.
    static void pauseSound3x();
    static void resumeSound();

    /// Fades outlive scenes. The answer is the key by which to break one off, which leaves the volume where it is and
    /// doesn't call `done`.
    static std::string setEffectVolumeFadeTo(int id, float duration, float targetVolume, float startDelay,
                                             bool stopAtEnd, std::function<void()> done = {});
    static std::string stopEffectFadeOut(int id, float duration, float startDelay, std::function<void()> done = {});
    static void breakEffectVolumeFade(const std::string& key);

    // ---- Screen capture (KVUtilsCapture.cpp) ----
    // There is one last screenshot; each capture takes its place and gives its texture, or null on failure.

    /// Draws the node's part of a rectangle (of no width: the visible one) at one pixel a unit, or with `deviceSize`
    /// as large as the screen shows it.
    static Texture* captureScreen(Node* node, const Rect& rect, bool deviceSize);
    static Texture* captureScreen(Node* node, bool deviceSize) { return captureScreen(node, {}, deviceSize); }
    static Texture* captureScreenFromRender(const RenderTexture* render);
    static Texture* captureScreenFromFile(const std::string& path);

    static Texture* getLastScreenShotTexture();
    /// Null for a screenshot that came from a file.
    static Image* getLastScreenShotImage();
    static void releaseLastScreenShot();

    /// `jpg` drops the alpha; the path's ending chooses the encoding. False when nothing was saved.
    static bool saveLastScreenShot(const std::string& path, bool jpg, bool unpremultiply);
    /// Saves into the temporary folder and gives the path, or an empty text when nothing was saved.
    static std::string saveLastScreenShot(bool jpg, bool unpremultiply);

    // ---- The photo album (KVUtilsAlbum.cpp) ----

    /// Saves the last screenshot into the album of that name and, when that worked, tells the platform.
    static bool saveLastScreenShotToSystemAlbum(const std::string& name, bool jpg, bool unpremultiply);

    // ---- The bridge (KVUtilsStart.cpp, KVUtilsBridge.cpp, KVUtilsAnswers.cpp) ----

    /// Sets the bridge's other end, which is not owned. Without one, nothing is sent and every answer is empty.
    static void setPlatform(Platform* platform);
    /// Once for each process, after launching: moves the first-run flags on.
    static void start();
    /// True during the whole first session after installation.
    static bool isFirstRunAfterInstall();
    /// True until the first session has called `start`.
    static bool isInstallRun();
    static void onAppResume(bool newSession);

    static void callaction_void(PlatformAction action, const std::string& data = {});
    /// The callback takes the place of the one before it, and hears every answer that the bridge doesn't handle
    /// itself, a frame after it came.
    static void callaction_void_callback(PlatformAction action, int tag, const std::string& data,
                                         KVActionCallback callback);
    static std::string callaction_retstr(PlatformAction action, const std::string& data = {});
    static PlatformAction getLastActionCallbackType();
    static void clearActionCallback();

    /// Where the platform answers. Result 15 says that memory is low; for the types see PlatformAnswer.
    static void onPlatformAnswer(int result, const std::string& text, int type);

    // ---- Ads and more games (KVUtilsAds.cpp) ----

    /// While ads are disabled, no banner, full-screen ad or interstitial is asked for.
    static void setAdsDisabled(bool disabled);
    static bool isAdsDisabled();

    /// Shows the banner, in design units. A negative x or y is a placement code: -1 for the top, -2 for the middle or
    /// the bottom.
    static void showAds(const std::string& adId, char sizeCode, int x, int y, int w, int h, KVAlignment alignment,
                        Size offset);
    static void hideAds();
    /// The y of the last `showAds`, shown or not; -1 before the first.
    static int getAdsLastPosY();
    static Size getAdsSize(char sizeCode);
    static bool isAdsVisible();
    static bool isAdsReallyVisible();
    static void prepareAdsFullScreen(const std::string& data);
    static void showAdsFullScreen();

    static void showChartboost(KVChartboostLocation location);
    /// Counts the call and shows an interstitial on the `every`th, or at once with `force` or `override`.
    static void showChartboost(int every, bool force, bool override, KVChartboostLocation location);
    /// Never in the first session.
    static void showChartboostOnAppStartup(bool skip, bool force, bool override, int every);
    static void showChartboostOnAppResume(bool force, bool override, int every);
    /// Never for the very first play, nor twice in three seconds.
    static void showChartboostOnPlayButton(bool unused, bool force, bool override, int every);
    static bool isInterstitialReady(KVChartboostLocation location);
    static void setChartboostParentControlEnabled();
    static void showTevraCrossInterstitial();

    static void showOfferwall();
    static bool isOfferwallReady();
    static void checkOfferwallRewardOnStartup();

    static bool isMoreGameEnabled();
    static void updateMoreGameData(const std::string& text, bool flag, const std::string& appId);
    static void setMoreGameFolder(const std::string& folder);
    static void showMoreGameButton(int x, int y, int w, int h, const std::string& appId, const std::string& link,
                                   KVAlignment alignment, char style);
    static void hideMoreGameButton();
    static void showMoreGameDialog(const std::string& appId, const std::string& link);
    static void setMoreGameDialogClickCallbackEnabled(bool enabled);
    /// Asks the platform for the answers behind kMoreGameEvent.
    static void setMoreGameEventCallbackEnabled();

    // ---- The platform's pages and services (KVUtilsServices.cpp) ----

    static void showMessage(const std::string& text);
    static void showMessage(const std::string& title, const std::string& text);
    /// The callback's result is the button that was pressed.
    static void showMessageYesNo(const std::string& text, int tag, KVActionCallback callback);
    static void showMessageYesNo(const std::string& title, const std::string& text, int tag, KVActionCallback callback);
    static void showMessage3Button(const std::string& text, int tag, KVActionCallback callback);
    /// An empty second or third button is left out.
    static void showMessage3Button(const std::string& title, const std::string& message, const std::string& button1,
                                   const std::string& button2, const std::string& button3, int tag,
                                   KVActionCallback callback);
    static void showAwardDialog(const std::string& title, const std::string& text);
    static void showForParentDialog(const std::string& appId, const std::string& url);
    static void showVerificationDialog(int kind);

    static void openURL(const std::string& url);
    /// Opens the address, or without one the page of the maker's other product.
    static void openPromotionURL(const std::string& url = {});
    static void sendEMail(const std::string& to, const std::string& subject, const std::string& body,
                          const std::string& attachment);
    static void facebookUploadPhoto(const std::string& path, const std::string& text, const std::string& appId);
    static void sharePhoto(const std::string& path, const std::string& text, const std::string& appId);
    /// Sends the path and the text only.
    static void richSharePhoto(const std::string& path, const std::string& text, const std::string& title,
                               const std::string& link);

    static void checkRatingOnStartup(const std::string& title, const std::string& text, const std::string& url,
                                     bool flag);
    static void firstTimeRating(const std::string& title, const std::string& text, const std::string& url);
    static void promptForRating(const std::string& title, const std::string& text, const std::string& url, bool flag);
    static void setRateClickCallbackEnabled(bool enabled);

    /// Analytics.
    static void umengEvent(const std::string& name, const std::vector<std::string>& values);
    static void umengEvent0(const std::string& name);
    static void umengEvent1(const std::string& name, const std::string& value);

    static void showARCamera(int tag, const std::string& text, bool flag1, bool flag2, bool flag3, bool flag4,
                             KVActionCallback callback, bool flag5, const std::string& extra);
    static void selectPhotoFromDeviceAlbum(int tag, KVActionCallback callback, bool flag);
    static void selectPhotoFromDeviceCamera(int tag, KVActionCallback callback, bool flag);
    /// The rectangles are in design units.
    static void playVideo(const std::string& file, KVActionCallback callback, const std::string& skipButton,
                          const Rect& skipRect, const Rect& secondRect);

    /// Voice recording. The numbers are the recorder's own settings, and are passed on as they are.
    static void talkingStartRecord(float a, float b, float c, bool flag, float d, int tag, KVActionCallback callback);
    static void talkingStopRecord();
    static void talkingStartPlayLast(float pitch, int tag, KVActionCallback callback);
    static void talkingStopPlaying(bool flag);

    static void addLocalNotification(const std::string& text, float seconds, bool flag, const std::string& extra);
    static void clearAllLocalNotifications();

    // ---- The device (KVUtilsDevice.cpp) ----

    /// These three are asked until the platform has answered once.
    static std::string getDeviceType();
    static std::string getPlatformStoreName();
    static std::string getTevraChannel();

    static std::string getVantrelStyleDeviceType();
    static std::string getDeviceOSFullname();
    static std::string getTemporaryFolderPath();
    static std::string getLocalizedString(const std::string& key);
    static std::int64_t getSystemUptime();
    static bool isNetworkAvailable();
    static bool isWifiNetworkAvailable();
    /// Offers the back key to the platform; true when it took it.
    static bool backPressed();
    static void setTevraNativeAndroidVersion(int version);
    static void playVibrateEffect();
    static void playUIImpactFeedback(int strength);

    static bool isIPhone5();
    static bool isSmallScreen();
    static bool isLowPerformanceDevice();
    static bool isIosLowPerformanceDevice();
    static bool isIosLowPerformanceDeviceIPad2();
    static bool isIosLowPerformanceDeviceIPad2Mini1();

    /// The same on every device that the game runs on.
    static float getDeviceOSVersion() { return 0; }
    static std::string getDeviceOrientation() { return "0"; }
    static std::string getStatusBarOrientation() { return "0"; }
    static bool isIosRetina() { return true; }
    static int getIOSDisplayScaleTimes() { return 1; }
    static std::string getSystemLanguage() { return "EN"; }

    static bool hasAndroidPermission(const std::vector<AndroidPermission>& permissions);
    static bool hasAndroidPermission(AndroidPermission permission);
    /// The answer comes as kPermissionEvent.
    static void requestAndroidPermission(const std::vector<AndroidPermission>& permissions);
    static void requestAndroidPermission(AndroidPermission permission);
    static std::vector<AndroidPermission> str2Permission(std::string_view text);

private:
    friend class KVUtilsTimer;

    // The bridge's own steps (KVUtilsStart.cpp, KVUtilsBridge.cpp, KVUtilsAnswers.cpp)

    /// False, and the end of the engine, when an operation that needs `start` comes before it.
    static bool requireStarted(const char* operation);
    /// False for an answer that is the stored callback's.
    static bool handleActionCallback(int result, const std::string& text, PlatformAnswer type);
    static void holdForActionCallback(int result, const std::string& text);
    static void runActionCallback();

    /// The permissions of the last request, as they were sent.
    static std::string s_requestedPermissions;
};

}  // namespace hollimo
