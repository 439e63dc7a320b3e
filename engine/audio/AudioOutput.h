#pragma once

#include <memory>
#include <vector>

#include <AL/alc.h>

namespace engine {

/// An OpenAL device whose context is current for as long as this object lives.
class AudioOutput {
public:
    /// The default sound card; null when there is none.
    static std::unique_ptr<AudioOutput> openDevice();
    /// A stereo mixer that runs only inside `render`.
    static std::unique_ptr<AudioOutput> openLoopback(int sampleRate);

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Appends the next frames of a loopback output; nothing for a sound card.
    void render(int frames, std::vector<float>& samples);

private:
    AudioOutput(ALCdevice* device, ALCcontext* context, bool isLoopback);
    static std::unique_ptr<AudioOutput> connect(ALCdevice* device, const ALCint* attributes, bool isLoopback);

    ALCdevice* m_device;
    ALCcontext* m_context;
    bool m_isLoopback;
};

}  // namespace engine
