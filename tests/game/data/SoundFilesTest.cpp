/*
 * Decodes the sound files named in the SoundTemplate tables and checks that each can be read, is
 * loud enough and stays below full scale. Each table is one test case; its rows list files, which
 * decode turns into samples for the peak check and, for loops, the seam check.
 */
#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "game/data/config/SoundTemplate.h"
#include "host/services/GameFolders.h"

using namespace hollimo;

namespace {

struct Recording {
    std::vector<float> samples;
    int rate = 0;
};

// A file that cannot be opened gives an empty recording, which the caller has to rule out before
// measuring it. The rate counts values of all channels, so 44100 Hz in stereo becomes 88200.
Recording decode(const std::string& file) {
    SF_INFO info{};
    SNDFILE* sound = sf_open((host::GameFolders::getDefaultAssetsFolder() + file).c_str(), SFM_READ, &info);
    if (!sound) return {};
    std::vector<float> samples(info.frames * info.channels);
    // Fewer values may be read than the header announces, and the rest would pass for silence.
    samples.resize(sf_read_float(sound, samples.data(), std::ssize(samples)));
    sf_close(sound);
    return {std::move(samples), info.samplerate * info.channels};
}

// Takes the larger distance from zero on either side; the span must not be empty, as both
// iterators are dereferenced.
float peakOf(std::span<const float> samples) {
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    return std::max(-*lowest, *highest);
}

float widestStepOf(std::span<const float> samples) {
    float widest = 0;
    for (size_t i = 1; i < samples.size(); ++i) widest = std::max(widest, std::abs(samples[i] - samples[i - 1]));
    return widest;
}

/// An encoder's padding would show as silence at an end, and a click as a step unlike those around it.
void expectSeamless(const Recording& loop) {
    const std::span<const float> all = loop.samples;
    // Ten milliseconds, for example 882 values at a rate of 88200. The loop must be at least this
    // long.
    const size_t moment = loop.rate / 100;
    EXPECT_GT(std::min(peakOf(all.first(moment)), peakOf(all.last(moment))), 0.0005F);
    const float usualStep = std::max(widestStepOf(all.first(moment)), widestStepOf(all.last(moment)));
    // This is the jump made when the loop starts over. With a usual step of 0.02 it has to stay
    // under 0.04.
    EXPECT_LT(std::abs(all.front() - all.back()), 2 * usualStep);
}

class SoundFiles : public testing::TestWithParam<const char*> {};

TEST_P(SoundFiles, DecodeAreHeardAndDoNotClip) {
    const auto rows = ConfigDataTemplate<SoundTemplate>::Lis(GetParam());
    // An empty table would otherwise pass without a single file having been checked.
    ASSERT_FALSE(rows.empty());
    for (const SoundTemplate* row : rows) {
        std::istringstream files(row->Files);
        for (std::string file; std::getline(files, file, ':');) {
            SCOPED_TRACE(file);
            const Recording recording = decode(file);
            ASSERT_FALSE(recording.samples.empty());
            EXPECT_GT(peakOf(recording.samples), 0.08F);
            EXPECT_LT(peakOf(recording.samples), 0.95F);
            if (row->Loop) expectSeamless(recording);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pack, SoundFiles,
                         testing::Values("BGM", "common", "Common", "Effect", "P001", "P002", "P003", "P004", "P005",
                                         "P006", "OP", "P032", "P033", "P021"),
                         [](const auto& info) { return info.param; });

}  // namespace
