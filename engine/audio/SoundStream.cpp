#include "engine/audio/SoundStream.h"

#include <vector>

#include <AL/alext.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SoundStream> SoundStream::open(const std::string& path, bool loop) {
    auto decoder = SoundDecoder::open(path);
    if (!decoder) return nullptr;

    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) {
        logWarning("Can't play %s: too many sounds at once", path.c_str());
        return nullptr;
    }
    return std::unique_ptr<SoundStream>(new SoundStream(std::move(decoder), source, loop));
}

SoundStream::SoundStream(std::unique_ptr<SoundDecoder> decoder, ALuint source, bool loop)
    : m_decoder(std::move(decoder)), m_source(source), m_loop(loop) {
    alGenBuffers(kBufferCount, m_buffers.data());
    // Left stays left and right stays right, instead of being placed in a virtual room.
    alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    for (int i = 0; i < kBufferCount && m_decoder; ++i) queueNext(m_buffers[i]);
}

SoundStream::~SoundStream() {
    alDeleteSources(1, &m_source);
    alDeleteBuffers(kBufferCount, m_buffers.data());
}

void SoundStream::setGain(float gain) {
    alSourcef(m_source, AL_GAIN, gain);
}

void SoundStream::setPaused(bool paused) {
    const ALint state = query(AL_SOURCE_STATE);
    if (paused) {
        alSourcePause(m_source);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {  // In any other state, playing starts over.
        alSourcePlay(m_source);
    }
}

void SoundStream::feed() {
    if (!m_decoder) return;

    // Asked first: a source that runs dry only after this is restarted by the next call, with nothing heard twice.
    const bool ranDry = query(AL_SOURCE_STATE) == AL_STOPPED;
    const ALint heard = query(AL_BUFFERS_PROCESSED);
    std::array<ALuint, kBufferCount> freed{};
    if (heard > 0) alSourceUnqueueBuffers(m_source, heard, freed.data());
    for (int i = 0; i < heard && m_decoder; ++i) queueNext(freed[i]);
    if (ranDry) alSourcePlay(m_source);
}

void SoundStream::queueNext(ALuint buffer) {
    std::vector<SoundDecoder::Frame> frames(kBufferFrames);
    size_t filled = m_decoder->read(frames);
    // A loop starts again in the middle of a buffer, so there is no gap.
    while (m_loop && filled < kBufferFrames) {
        m_decoder->rewind();
        const size_t more = m_decoder->read(std::span(frames).subspan(filled));
        if (more == 0) break;
        filled += more;
    }

    if (filled > 0) {
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, frames.data(), static_cast<ALsizei>(filled * sizeof(frames[0])),
                     m_decoder->getSampleRate());
        alSourceQueueBuffers(m_source, 1, &buffer);
    }
    if (filled < kBufferFrames) m_decoder.reset();
}

ALint SoundStream::query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(m_source, property, &value);
    return value;
}

}  // namespace engine
