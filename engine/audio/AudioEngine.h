#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioOutput;

/// Where the sound goes: to the sound card, or into memory through `AudioEngine::mix`.
enum class Output { Device, Loopback };

/// A sound starts within the call that plays it, so 0 (loading) never occurs.
enum class SoundState { Finished = -1, Playing = 1, Paused = 2 };

/// Whether a sound's volume is multiplied by the global volume factor.
enum class VolumeFactor { Apply, Ignore };

/// Plays sound files, each play under an id of its own (1, 2, ...). The engine's clock, not the sound card, decides
/// when a sound is over, so the game behaves the same with no output at all. Engine thread only.
class AudioEngine {
public:
    using Output = engine::Output;

    static constexpr int kNoSound = -1;
    static constexpr int kLoopbackRate = 44100;

    static AudioEngine& instance();

    /// Stops every sound and connects the output. Without one (false) everything still runs, silently.
    bool open(Output output);
    /// Advances every sound and keeps the output fed; the director calls it once a frame.
    void update(float seconds);

    /// Finds and measures a file ahead of its first play; false when it is missing or damaged.
    bool preload(const std::string& file);
    /// Stops the file's sounds and forgets what was loaded of it.
    void uncache(const std::string& file);

    /// The new sound's id, or `kNoSound` when the file is missing or damaged.
    int play2d(const std::string& file, bool loop = false, float volume = 1, VolumeFactor factor = VolumeFactor::Apply);
    void stop(int id);
    void pause(int id);
    void resume(int id);
    SoundState getState(int id) const;

    void stopAll() { stopAllExcept(kNoSound); }
    void pauseAll() { pauseAllExcept(kNoSound); }
    void resumeAll() { resumeAllExcept(kNoSound); }
    void stopAllExcept(int id) { stopAllExcept(std::vector{id}); }
    void stopAllExcept(const std::vector<int>& ids);
    void pauseAllExcept(int id);
    void resumeAllExcept(int id);

    /// The sound's own volume, 0 to 1; 0 for a sound that is over.
    float getVolume(int id) const;
    void setVolume(int id, float volume, VolumeFactor factor = VolumeFactor::Apply);
    /// Stores the global volume factor and applies it at once to every sound but one.
    void setAllVolume(float factor, int exceptId = kNoSound);
    /// Stores the global volume factor for later plays and volume changes only.
    void setAllVolumeValue(float factor);

    /// The files of the sounds that are playing and not paused, oldest first.
    std::vector<std::string> getPlayingFiles() const;
    /// Advances by that long, as `update` does, and answers what the loopback output played meanwhile: interleaved
    /// left and right samples at `kLoopbackRate`. Empty with any other output.
    std::vector<float> mix(float seconds);

private:
    struct Clip {
        std::string path;
        double seconds = 0;
    };
    struct Sound;

    AudioEngine();
    ~AudioEngine();

    const std::optional<Clip>& findClip(const std::string& file);
    const Sound* findSound(int id) const;
    Sound* findSound(int id);

    std::unique_ptr<AudioOutput> m_output;               ///< Before the sounds, which must go first.
    std::vector<Sound> m_sounds;                         ///< Oldest first.
    std::map<std::string, std::optional<Clip>> m_clips;  ///< A bad file is remembered too, to be logged once.
    float m_factor = 1;
    int m_lastId = 0;
};

}  // namespace engine
