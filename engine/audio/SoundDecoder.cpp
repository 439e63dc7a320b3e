/*
 * Reads sound files through libsndfile and hands them out as stereo frames of floats. `open` lets
 * through only files with a stated length and at most two channels, and `read` relies on both. The
 * position counts the frames read since the start or the last `rewind`, which is how `read` tells
 * the regular end of a file from an early one.
 */
#include "engine/audio/SoundDecoder.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SoundDecoder> SoundDecoder::open(const std::string& path) {
    auto decoder = std::make_unique<SoundDecoder>();
    decoder->m_path = path;
    decoder->m_file.reset(sf_open(path.c_str(), SFM_READ, &decoder->m_info));
    if (!decoder->m_file) {
        logError("Can't read the sound %s: %s", path.c_str(), sf_strerror(nullptr));
        return nullptr;
    }
    const SF_INFO& info = decoder->m_info;
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX || info.channels > 2) {
        logError("Can't read the sound %s: it has no length, or more than two channels", path.c_str());
        return nullptr;
    }
    return decoder;
}

size_t SoundDecoder::read(std::span<Frame> frames) {
    const size_t channels = m_info.channels;
    std::vector<float> samples(frames.size() * channels);
    // A negative result would turn into a huge size_t, so it counts as nothing read.
    const size_t count = std::max<sf_count_t>(sf_readf_float(m_file.get(), samples.data(), std::ssize(frames)), 0);
    // In mono both indices are i, which doubles the sample; in stereo, frame 3 takes samples 6 and
    // 7.
    for (size_t i = 0; i < count; ++i) frames[i] = {samples[i * channels], samples[(i + 1) * channels - 1]};
    m_position += static_cast<sf_count_t>(count);
    if (count < frames.size() && m_position < m_info.frames) reportCutShort();
    return count;
}

void SoundDecoder::rewind() {
    sf_seek(m_file.get(), 0, SEEK_SET);
    m_position = 0;
}

/// The header still tells the whole length, so the sound is merely shorter; once is enough, however often it plays.
void SoundDecoder::reportCutShort() const {
    static std::mutex s_mutex;
    // Never deleted, so it can still be used while other statics are destroyed at exit.
    static auto& s_reported = *new std::set<std::string>;
    const std::lock_guard lock(s_mutex);
    if (!s_reported.insert(m_path).second) return;
    logWarning("The sound %s is cut short: it ends after %lld of its %lld frames", m_path.c_str(),
               static_cast<long long>(m_position), static_cast<long long>(m_info.frames));
}

}  // namespace engine
