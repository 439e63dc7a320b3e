#pragma once

#include <array>
#include <memory>
#include <string>

#include <AL/al.h>

#include "engine/audio/SoundDecoder.h"

namespace engine {

/// One sound on its way to the output. It is decoded a little ahead of what is heard, so a long piece of music costs
/// no more time or memory than a click.
class SoundStream {
public:
    /// A paused stream; null when the file can't be read or the output has no voice left.
    static std::unique_ptr<SoundStream> open(const std::string& path, bool loop);

    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;
    ~SoundStream();

    void setGain(float gain);
    void setPaused(bool paused);
    /// Replaces what has been heard by the next stretch of the file. Call it every frame.
    void feed();

private:
    /// Together at least 1.3 s at 48 kHz, which outlasts the longest frame: the one that builds a page.
    static constexpr int kBufferCount = 8;
    static constexpr size_t kBufferFrames = 8192;

    SoundStream(std::unique_ptr<SoundDecoder> decoder, ALuint source, bool loop);

    void queueNext(ALuint buffer);
    ALint query(ALenum property) const;

    std::unique_ptr<SoundDecoder> m_decoder;  ///< Null once all of the file is queued.
    ALuint m_source;
    std::array<ALuint, kBufferCount> m_buffers{};
    bool m_loop;
};

}  // namespace engine
