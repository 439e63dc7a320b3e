/*
 * Keeps a record for each play with the seconds it has left and, when there is an output, a
 * stream. Updates count the seconds down and feed the streams; at zero a sound is finished for
 * callers, yet its record stays a little longer to ring out. Files are looked up and measured
 * once, and the result is kept, failures included. Streams must go before the output they play on,
 * so opening another output stops every sound first.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/audio/SoundStream.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

/// A sound card lags behind the clock, most of all after a long frame. So that no last syllable is cut off, a sound
/// that is over for the game may ring out for this long.
constexpr double kRingOutSeconds = 0.5;

float clampVolume(float volume) {
    // Written so that a volume that is no number fails the comparison and becomes 0, as a negative
    // one does.
    return volume > 0 ? std::min(volume, 1.0F) : 0;
}

}  // namespace

/// One play of a file.
struct AudioEngine::Sound {
    int id;
    std::string file;
    double secondsLeft;  ///< Infinite for a loop.
    float volume;
    std::unique_ptr<SoundStream> stream;  ///< Null without an output.
    bool paused = false;

    bool isOver() const { return secondsLeft <= 0; }

    // The factor goes only to the stream; `volume` stays the sound's own, so factors don't pile
    // up. A volume of 0.5 under a factor of 0.4 plays at 0.2.
    void applyFactor(float factor) const {
        if (stream) stream->setGain(volume * factor);
    }

    void setPaused(bool value) {
        paused = value;
        if (stream) stream->setPaused(value);
    }

    void advance(float seconds) {
        // A pause stops the clock as well, so a paused sound never runs out.
        if (paused) return;
        secondsLeft -= seconds;
        if (stream) stream->feed();
    }
};

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

bool AudioEngine::open(Output output) {
    stopAll();
    // Closes the old output before the next is opened; the assignment alone would have both open
    // for a moment.
    m_output.reset();
    m_output = output == Output::Device ? AudioOutput::openDevice() : AudioOutput::openLoopback(kLoopbackRate);
    if (!m_output) logWarning("No sound device: playing silently");
    return m_output != nullptr;
}

void AudioEngine::update(float seconds) {
    for (Sound& sound : m_sounds) sound.advance(seconds);
    // A sound of 2 s is finished after 2 s and dropped after 2.5 s. A loop's infinite time stays
    // infinite whatever is subtracted.
    std::erase_if(m_sounds, [](const Sound& sound) { return sound.secondsLeft <= -kRingOutSeconds; });
}

bool AudioEngine::preload(const std::string& file) {
    return findClip(file).has_value();
}

const std::optional<AudioEngine::Clip>& AudioEngine::findClip(const std::string& file) {
    // An entry that exists, even an empty one, is the answer, so the disk is not searched again
    // until uncache() erases it. Map entries stay in place, so the returned reference holds until
    // then.
    const auto [entry, isNew] = m_clips.try_emplace(file);
    if (isNew) {
        const std::string path = FileUtils::instance().fullPathForFilename(file);
        if (path.empty()) {
            logError("Can't read the sound %s: no such file", file.c_str());
            reportMissing(file);
        } else if (const auto decoder = SoundDecoder::open(path)) {
            entry->second = Clip{path, decoder->getSeconds()};
        }
    }
    return entry->second;
}

void AudioEngine::uncache(const std::string& file) {
    std::erase_if(m_sounds, [&](const Sound& sound) { return sound.file == file; });
    m_clips.erase(file);
}

int AudioEngine::play2d(const std::string& file, bool loop, float volume, VolumeFactor factor) {
    const std::optional<Clip>& clip = findClip(file);
    if (!clip) return kNoSound;

    m_sounds.push_back({.id = ++m_lastId,
                        .file = file,
                        .secondsLeft = loop ? HUGE_VAL : clip->seconds,
                        .volume = 0,
                        .stream = m_output ? SoundStream::open(clip->path, loop) : nullptr});
    // Sets volume and gain together through the usual clamping before the sound is told to run.
    setVolume(m_lastId, volume, factor);
    m_sounds.back().setPaused(false);
    return m_lastId;
}

void AudioEngine::stop(int id) {
    std::erase_if(m_sounds, [id](const Sound& sound) { return sound.id == id; });
}

void AudioEngine::pause(int id) {
    if (Sound* sound = findSound(id)) sound->setPaused(true);
}

void AudioEngine::resume(int id) {
    if (Sound* sound = findSound(id)) sound->setPaused(false);
}

SoundState AudioEngine::getState(int id) const {
    const Sound* sound = findSound(id);
    if (!sound) return SoundState::Finished;
    return sound->paused ? SoundState::Paused : SoundState::Playing;
}

void AudioEngine::stopAllExcept(const std::vector<int>& ids) {
    // Ids begin at 1, so `kNoSound` matches none, and stopAll() really stops everything, sounds
    // ringing out included.
    std::erase_if(m_sounds, [&](const Sound& sound) { return std::ranges::find(ids, sound.id) == ids.end(); });
}

void AudioEngine::pauseAllExcept(int id) {
    for (Sound& sound : m_sounds) {
        if (sound.id != id) sound.setPaused(true);
    }
}

void AudioEngine::resumeAllExcept(int id) {
    for (Sound& sound : m_sounds) {
        if (sound.id != id) sound.setPaused(false);
    }
}

float AudioEngine::getVolume(int id) const {
    const Sound* sound = findSound(id);
    return sound ? sound->volume : 0;
}

void AudioEngine::setVolume(int id, float volume, VolumeFactor factor) {
    Sound* sound = findSound(id);
    if (!sound) return;
    sound->volume = clampVolume(volume);
    // The choice isn't stored with the sound: a later setAllVolume() scales this one too, unless
    // it is the exception.
    sound->applyFactor(factor == VolumeFactor::Apply ? m_factor : 1);
}

void AudioEngine::setAllVolume(float factor, int exceptId) {
    setAllVolumeValue(factor);
    for (const Sound& sound : m_sounds) {
        if (sound.id != exceptId) sound.applyFactor(m_factor);
    }
}

void AudioEngine::setAllVolumeValue(float factor) {
    m_factor = clampVolume(factor);
}

std::vector<std::string> AudioEngine::getPlayingFiles() const {
    std::vector<std::string> files;
    for (const Sound& sound : m_sounds) {
        if (!sound.isOver() && !sound.paused) files.push_back(sound.file);
    }
    return files;
}

std::vector<float> AudioEngine::mix(float seconds) {
    // Rendering and clock take turns in steps of 735 frames, so a sound ends close to its time
    // even within a long mix. 0.02 s are 882 frames: one full step and one of 147.
    constexpr long kStepFrames = kLoopbackRate / 60;
    std::vector<float> samples;
    for (long left = std::lround(seconds * kLoopbackRate); left > 0; left -= kStepFrames) {
        const int frames = static_cast<int>(std::min(left, kStepFrames));
        if (m_output) m_output->render(frames, samples);
        update(static_cast<float>(frames) / kLoopbackRate);
    }
    return samples;
}

const AudioEngine::Sound* AudioEngine::findSound(int id) const {
    const auto found = std::ranges::find(m_sounds, id, &Sound::id);
    // A sound that is ringing out counts as gone, so pausing it or changing its volume by id has
    // no effect.
    return found == m_sounds.end() || found->isOver() ? nullptr : &*found;
}

AudioEngine::Sound* AudioEngine::findSound(int id) {
    return const_cast<Sound*>(std::as_const(*this).findSound(id));
}

}  // namespace engine
