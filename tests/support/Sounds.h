#pragma once

#include <span>
#include <string>

#include "tests/support/TemporaryFolder.h"

/// A resource root to put sounds into, and the engine's time without a screen.
class Sounds {
public:
    /// The amplitude of every tone.
    static constexpr float kLevel = 0.4F;
    static constexpr int kHertz = 441;

    /// Connects the audio engine to its loopback output, unless `audible` is false.
    explicit Sounds(bool audible = true);

    /// Writes a mono MP3 of a steady tone; gives the name back.
    std::string writeTone(const std::string& name, float seconds, int sampleRate = 44100) const;

    /// Lets the scheduler and the sounds run, in frames of 1/60 s.
    static void wait(float seconds);
    /// Lets a tenth of a second play and answers how loud it ended, as a multiple of one tone at full volume.
    static float listen();
    static float loudness(std::span<const float> samples);

    TemporaryFolder files;
};
