/*
 * Plays one looping background music and a registry of effects through the AudioEngine. s_music
 * remembers the current file, sound id and wanted volume; s_effects ties keys to files, and
 * addEffect must fill it before an effect can be played by key or index. The two mute switches are
 * kept in the KeyValueStore: the music's switch turns its own volume to 0, the effects' switch
 * sets the engine's global factor. Fades are stepped by the Scheduler on KVUtilsTimer and are
 * addressed by the key that starting one returns.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "framework/platform/KVUtils.h"
#include "framework/platform/KVUtilsTimer.h"

namespace hollimo {
namespace {

constexpr int kNoSound = AudioEngine::kNoSound;

constexpr const char* kMusicMuteKey = "isBGMusicMute";
constexpr const char* kEffectMuteKey = "isEffectMute";

struct Music {
    std::string file;
    int id = kNoSound;
    // The volume asked for, kept even while muted, so that unmuting can restore it.
    float volume = 1;
};

struct Effect {
    std::string key;
    std::string file;
};

Music s_music;
// An effect's index is its position here. clearAllEffectExcept closes the gaps it leaves, so an
// index from before that call may then mean another effect.
std::vector<Effect> s_effects;
int s_fadeCount = 0;

AudioEngine& audio() {
    return AudioEngine::instance();
}

bool isRegistered(int index) {
    return index >= 0 && index < std::ssize(s_effects);
}

bool isSwitchOn(const char* key) {
    return KeyValueStore::instance().getInt(key) == 1;
}

/// False when the switch already stood that way.
bool turnSwitch(const char* key, bool on) {
    // The default -1 matches neither state, so a switch that was never stored is written even when
    // it is set to off.
    if (KeyValueStore::instance().getInt(key, -1) == static_cast<int>(on)) return false;
    KeyValueStore::instance().setInt(key, static_cast<int>(on));
    KeyValueStore::instance().flush();
    return true;
}

/// The global factor is the effects' mute switch, so the music stays clear of it.
void applyMusicVolume() {
    audio().setVolume(s_music.id, KVUtils::getIsBGMusicMute() ? 0 : s_music.volume, VolumeFactor::Ignore);
}

/// One fade under way, stepped by the scheduler every frame.
struct Fade {
    std::string key;
    int id;
    float duration;
    float target;
    bool stopAtEnd;
    std::function<void()> done;
    std::optional<float> startVolume{};
    float elapsed = 0;

    void operator()(float seconds) {
        if (startVolume) {
            elapsed += seconds;
        } else {
            // The first step only reads the volume, so the fade begins from whatever is set once
            // the start delay is over. Time counts from the second step.
            startVolume = audio().getVolume(id);
        }
        if (elapsed < duration) {
            // From volume 1 to 0 in 2 seconds, after 0.5 seconds: 1 + (0 - 1) * 0.5 / 2 = 0.75. A
            // duration of 0 goes straight to the end, so it never becomes a divisor.
            setVolume(*startVolume + (target - *startVolume) * elapsed / duration);
        } else {
            finish();
        }
    }

    // Asked again at each step, because the music can change during a fade. Without the first
    // test, a fade on kNoSound would pass for the music while none is set.
    bool isMusic() const { return id != kNoSound && id == s_music.id; }

    void setVolume(float volume) const { audio().setVolume(id, isMusic() && KVUtils::getIsBGMusicMute() ? 0 : volume); }

    void finish() const {
        setVolume(target);
        if (isMusic()) {
            // Keeps the end value as the wanted volume; otherwise the next unmute would bring back
            // the one from before the fade.
            s_music.volume = target;
            if (stopAtEnd) KVUtils::stopBackgroundMusic();
        } else if (stopAtEnd) {
            audio().stop(id);
        }
        // The schedule sets no limit on its runs, so the fade has to take itself off by its key.
        KVUtils::breakEffectVolumeFade(key);
        if (done) done();
    }
};

}  // namespace

// Music

int KVUtils::playBackgroundMusic(const std::string& file, float volume) {
    // Music that is already on, even paused, is left as it is: the new volume is not applied.
    if (file == s_music.file && isEffectPlayingOrPaused(s_music.id)) return s_music.id;
    audio().stop(s_music.id);
    const int id = audio().play2d(file, true, getIsBGMusicMute() ? 0 : volume, VolumeFactor::Ignore);
    s_music = {file, id, volume};
    return id;
}

void KVUtils::stopBackgroundMusic() {
    // Forgetting both the id and the file makes the next playBackgroundMusic start afresh, even
    // with the same file.
    audio().stop(std::exchange(s_music.id, kNoSound));
    s_music.file.clear();
}

void KVUtils::pauseBackgroundMusic() {
    audio().pause(s_music.id);
}

void KVUtils::resumeBackgroundMusic() {
    audio().resume(s_music.id);
}

int KVUtils::getBackgroundMusicId() {
    return s_music.id;
}

float KVUtils::getBackgroundMusicVolume() {
    return s_music.volume;
}

void KVUtils::setBackgroundMusicVolume(float volume) {
    s_music.volume = volume;
    applyMusicVolume();
}

// The mute switches

bool KVUtils::getIsBGMusicMute() {
    return isSwitchOn(kMusicMuteKey);
}

void KVUtils::setIsBGMusicMute(bool mute) {
    if (turnSwitch(kMusicMuteKey, mute)) applyMusicVolume();
}

bool KVUtils::getIsEffectMute() {
    return isSwitchOn(kEffectMuteKey);
}

void KVUtils::setIsEffectMute(bool mute) {
    if (turnSwitch(kEffectMuteKey, mute)) audio().setAllVolume(mute ? 0 : 1, s_music.id);
}

// The effect registry

void KVUtils::addEffect(const std::string& key, const std::string& file) {
    // A missing file is reported and not registered, so a key known only from it later plays as
    // kNoSound.
    if (!FileUtils::instance().isFileExist(file)) {
        logDebug("KVUtils: WARNING addEffect: Not found sound file: %s", file.c_str());
        reportMissing(file);
        return;
    }
    s_effects.push_back({key, file});
    audio().preload(file);
}

void KVUtils::addEffect(const std::string& file) {
    addEffect(getEffectKeyByFileName(file), file);
}

void KVUtils::addEffectOnce(const std::string& file) {
    // The check is on the key, so after hit.mp3 a file hit.ogg is not added.
    if (getEffectIndexByKey(getEffectKeyByFileName(file)) < 0) addEffect(file);
}

// Cuts at the last dot only: boom.v2.mp3 gives boom.v2. A name without a dot stays whole.
std::string KVUtils::getEffectKeyByFileName(const std::string& file) {
    const std::string name = getFileName(file);
    return name.substr(0, name.rfind('.'));
}

int KVUtils::getEffectIndexByKey(const std::string& key) {
    // With a repeated key, which addEffect allows, the earliest entry is found.
    const auto found = std::ranges::find(s_effects, key, &Effect::key);
    return found == s_effects.end() ? -1 : static_cast<int>(found - s_effects.begin());
}

std::string KVUtils::getEffectFileNameByKey(const std::string& key) {
    const int index = getEffectIndexByKey(key);
    return index < 0 ? std::string() : s_effects[index].file;
}

void KVUtils::releaseEffect(const std::string& file) {
    audio().uncache(file);
}

void KVUtils::releaseEffectByKey(const std::string& key) {
    releaseEffect(getEffectFileNameByKey(key));
}

void KVUtils::clearAllEffectExcept(const std::vector<std::string>& keepFiles) {
    const auto isDropped = [&](const Effect& effect) { return std::ranges::count(keepFiles, effect.file) == 0; };
    // Uncaching comes first, as it needs the file names that the erase below removes.
    for (const Effect& effect : s_effects) {
        if (isDropped(effect)) releaseEffect(effect.file);
    }
    std::erase_if(s_effects, isDropped);
}

// Effects

int KVUtils::playEffect(const std::string& key, bool loop, float volume) {
    return playEffectByIndex(getEffectIndexByKey(key), loop, volume);
}

int KVUtils::playEffectForce(const std::string& key, bool loop, float volume) {
    return playEffectForceByIndex(getEffectIndexByKey(key), loop, volume);
}

int KVUtils::playEffectByIndex(int index, bool loop, float volume) {
    if (!isRegistered(index)) return kNoSound;
    // After a launch with the switch on, nothing else has set the factor yet.
    if (getIsEffectMute()) audio().setAllVolumeValue(0);
    return playEffectForceByIndex(index, loop, volume);
}

int KVUtils::playEffectForceByIndex(int index, bool loop, float volume) {
    return isRegistered(index) ? audio().play2d(s_effects[index].file, loop, volume) : kNoSound;
}

void KVUtils::stopEffect(int id) {
    audio().stop(id);
}

void KVUtils::pauseEffect(int id) {
    audio().pause(id);
}

void KVUtils::resumeEffect(int id) {
    audio().resume(id);
}

// The list is taken by value so that the music can join the ids that are spared.
void KVUtils::stopAllEffectExcept(std::vector<int> ids) {
    ids.push_back(s_music.id);
    audio().stopAllExcept(ids);
}

void KVUtils::pauseAllEffect() {
    audio().pauseAllExcept(s_music.id);
}

void KVUtils::resumeAllEffect() {
    audio().resumeAllExcept(s_music.id);
}

bool KVUtils::isEffectPlaying(int id) {
    return audio().getState(id) == SoundState::Playing;
}

bool KVUtils::isEffectPaused(int id) {
    return audio().getState(id) == SoundState::Paused;
}

bool KVUtils::isEffectPlayingOrPaused(int id) {
    return audio().getState(id) != SoundState::Finished;
}

// The whole game

void KVUtils::pauseGameSound() {
    audio().setAllVolume(0);
}

// Brings each side back only as far as its own mute switch allows.
void KVUtils::resumeGameSound() {
    applyMusicVolume();
    if (!getIsEffectMute()) audio().setAllVolume(1, s_music.id);
}

void KVUtils::pauseSound3x() {
    audio().pauseAll();
}

void KVUtils::resumeSound() {
    audio().resumeAll();
}

// Fades

std::string KVUtils::setEffectVolumeFadeTo(int id, float duration, float targetVolume, float startDelay, bool stopAtEnd,
                                           std::function<void()> done) {
    // The count gives each fade its own key, so fades on the same sound do not replace one
    // another.
    std::string key = "_effectTimer" + std::to_string(++s_fadeCount);
    Scheduler::instance().schedule(&KVUtilsTimer::instance(), key,
                                   Fade{key, id, duration, targetVolume, stopAtEnd, std::move(done)},
                                   {.delay = startDelay});
    return key;
}

std::string KVUtils::stopEffectFadeOut(int id, float duration, float startDelay, std::function<void()> done) {
    return setEffectVolumeFadeTo(id, duration, 0, startDelay, true, std::move(done));
}

// Ends the steps where they are: the sound keeps its present volume and is not stopped, and the
// fade's done function is not called.
void KVUtils::breakEffectVolumeFade(const std::string& key) {
    Scheduler::instance().unschedule(&KVUtilsTimer::instance(), key);
}

}  // namespace hollimo
