/*
 * Makes test tones and runs the audio engine without real time passing: sound advances when `mix`
 * is called. `wait` steps the scheduler and the mixer together, while `listen` moves the mixer
 * alone. Loudness is measured against the amplitude that `writeTone` uses.
 */
#include "tests/support/Sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"

using namespace engine;

Sounds::Sounds(bool audible) {
    FileUtils::instance().setResourceRoot(files.path());
    if (audible) {
        EXPECT_TRUE(AudioEngine::instance().open(Output::Loopback));
    }
}

std::string Sounds::writeTone(const std::string& name, float seconds, int sampleRate) const {
    std::vector<float> samples(std::lround(seconds * sampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        // At 44100 samples a second, one wave of 441 Hz takes 100 samples.
        samples[i] = kLevel * std::sin(2 * std::numbers::pi * kHertz * i / sampleRate);
    }

    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    // Writing an empty file first makes the folders on the way and yields the full path.
    SNDFILE* file = sf_open(files.write(name, "").c_str(), SFM_WRITE, &info);
    EXPECT_EQ(sf_write_float(file, samples.data(), std::ssize(samples)), std::ssize(samples));
    sf_close(file);
    return name;
}

void Sounds::wait(float seconds) {
    constexpr float kFrame = 1.0F / 60;
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
        Scheduler::instance().update(kFrame);
        AudioEngine::instance().mix(kFrame);
    }
}

float Sounds::listen() {
    // The mixer glides to a new volume, so the first half doesn't count.
    AudioEngine::instance().mix(0.05F);
    return loudness(AudioEngine::instance().mix(0.05F));
}

float Sounds::loudness(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // A peak of 0.4 gives 1; two such tones exactly in step would peak at 0.8 and give 2.
    return peak / kLevel;
}
