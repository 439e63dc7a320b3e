/*
 * Opens an OpenAL device, either the default sound card or a loopback mixer, and keeps its context
 * current. Both ways of opening end in `connect`, which gives null if the device or the context
 * can't be had, so an existing object holds both. A loopback output mixes only when `render` asks
 * for frames, while a sound card plays by itself.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {

std::unique_ptr<AudioOutput> AudioOutput::openDevice() {
    return connect(alcOpenDevice(nullptr), nullptr, false);
}

std::unique_ptr<AudioOutput> AudioOutput::openLoopback(int sampleRate) {
    const ALCint attributes[] = {
        ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    return connect(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true);
}

std::unique_ptr<AudioOutput> AudioOutput::connect(ALCdevice* device, const ALCint* attributes, bool isLoopback) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<AudioOutput>(new AudioOutput(device, context, isLoopback));
}

AudioOutput::AudioOutput(ALCdevice* device, ALCcontext* context, bool isLoopback)
    : m_device(device), m_context(context), m_isLoopback(isLoopback) {
    alcMakeContextCurrent(m_context);
}

AudioOutput::~AudioOutput() {
    // OpenAL wants this order: a context is released before it is destroyed, and a device closes
    // only once its contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

void AudioOutput::render(int frames, std::vector<float>& samples) {
    if (!m_isLoopback) return;
    const size_t start = samples.size();
    // A frame is two floats, left and right, so 480 frames add 960 values behind those already
    // there.
    samples.resize(start + 2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(m_device, &samples[start], frames);
}

}  // namespace engine
