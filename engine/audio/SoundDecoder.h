#pragma once

#include <memory>
#include <span>
#include <string>

#include <sndfile.h>

namespace engine {

/// Reads a mono or stereo sound file piece by piece, always as stereo.
class SoundDecoder {
public:
    struct Frame {
        float left;
        float right;
    };

    /// Null, with a log line, for a file that holds no sound.
    static std::unique_ptr<SoundDecoder> open(const std::string& path);

    int getSampleRate() const { return m_info.samplerate; }
    double getSeconds() const { return static_cast<double>(m_info.frames) / m_info.samplerate; }

    /// Fills the start of `frames` and answers how many it filled: fewer than asked for only at the file's end.
    /// A file that ends before its stated length is logged, once in the process.
    size_t read(std::span<Frame> frames);
    void rewind();

private:
    void reportCutShort() const;

    std::string m_path;
    sf_count_t m_position = 0;
    SF_INFO m_info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> m_file{nullptr, &sf_close};
};

}  // namespace engine
