#include "engine/audio/SoundDecoder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SoundDecoder> SoundDecoder::open(const std::string& path) {
    auto decoder = std::make_unique<SoundDecoder>();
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
    const size_t count = std::max<sf_count_t>(sf_readf_float(m_file.get(), samples.data(), std::ssize(frames)), 0);
    for (size_t i = 0; i < count; ++i) frames[i] = {samples[i * channels], samples[(i + 1) * channels - 1]};
    return count;
}

void SoundDecoder::rewind() {
    sf_seek(m_file.get(), 0, SEEK_SET);
}

}  // namespace engine
