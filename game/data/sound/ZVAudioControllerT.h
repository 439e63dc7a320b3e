#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/config/SoundTemplate.h"

namespace hollimo {

/// The play state of one sound id.
struct ConParam {
    enum class State {
        NotStarted = 0,
        Delayed = 1,  ///< Waiting for its delay to run down.
        Timed = 2,    ///< Sounding until its duration has run down.
        Free = 3,     ///< Sounding without a limit, or over.
    };

    int effectId = -1;  ///< The sound manager's id of the last start.
    float remainingDuration = 0;
    float remainingDelay = 0;
    std::string fileKey = "none";  ///< The sound manager's key of the file picked last.
    bool paused = false;
    bool loop = true;
    State state = State::NotStarted;
    float volume = 1;
};

/// Plays sounds by their id ("Common:popup") and by the rules of their row in the sound table. The game's one
/// controller is `Common::sound`. An id without a row plays nothing.
template <class Row>
class ZVAudioControllerT {
public:
    static constexpr int kNotPlayed = -1;
    /// As a music volume: the one that the row names.
    static constexpr float kRowVolume = -1;

    ~ZVAudioControllerT();

    /// The sound manager's id of the sound; `kNotPlayed` when the id is unknown or one that blocks it is sounding.
    int play(const std::string& id);
    /// With other rules than the row's; a null row is looked up. A delayed play answers the id of the play before it.
    int play(const std::string& id, float duration, float delay, bool loop, const Row* row, float volume);
    bool isPlaying(const std::string& id) const;
    void stop(const std::string& id);
    /// Also holds the id's delay or duration.
    void setPaused(const std::string& id, bool paused);
    void setVolumeFadeTo(const std::string& id, float duration, float targetVolume, float startDelay, bool stopAtEnd,
                         std::function<void()> done = {});
    /// For a change of page: cancels every delay, duration and pause. Stopping the sounds is the sound manager's job.
    void markAllFinished();

    /// Music has no play state here: it is stopped through the sound manager.
    void playBackgroundMusic(const std::string& id, float volume = kRowVolume);

    void preloadOne(const std::string& id);
    /// Stops and unloads every sound but those of these ids.
    void clearAllExcept(const std::vector<std::string>& keepIds);

    /// Picks one of the row's files by its play mode; a null row is looked up. Empty for an unknown id.
    std::string getSoundFilePath(const std::string& id, const Row* row = nullptr);
    /// The id's play state, made when it has none.
    ConParam* getFreeConParam(const std::string& id) { return &m_records[id]; }
    /// Runs delays and durations down; scheduled from the first play on.
    void tick(float seconds);

    /// Appends the pieces between separators, empty ones included.
    static void split(const std::string& text, char separator, std::vector<std::string>& out);

private:
    void startTicking();
    bool isBlocked(const Row& row) const;
    void preload(const std::string& id, const Row& row);
    int pickFile(const std::string& id, const std::string& playMode, int count);
    const ConParam* findRecord(const std::string& id) const;
    ConParam* findRecord(const std::string& id);

    std::map<std::string, ConParam> m_records;
    std::set<std::string> m_loadedFiles;
    std::map<std::string, int> m_lastPicks;
    bool m_ticking = false;
};

extern template class ZVAudioControllerT<SoundTemplate>;

}  // namespace hollimo
