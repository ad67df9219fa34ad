#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <stdexcept>

#include "engine/audio/idle_voice_pages.h"

namespace engine {
namespace {

/// Makes a context current on this thread alone, so that devices never get in each other's way.
class CurrentContext {
public:
    explicit CurrentContext(ALCcontext* context) { alcSetThreadContext(context); }
    ~CurrentContext() { alcSetThreadContext(nullptr); }
};

bool FeedOrReport(VoiceStream& stream) {
    try {
        return stream.Feed();
    } catch (const std::exception& error) {
        stream.Clip().ReportFault(error.what());
        return false;
    }
}

}  // namespace

// The clips are finished mixes, sent to no effect: without room for sends, each of the voices
// that OpenAL readies when it opens is smaller, 0.7 MiB less in all.
std::unique_ptr<Mixer> Mixer::OpenDefault() {
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return Open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int rate) {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, rate,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,  // it would hide clipping
        ALC_MAX_AUXILIARY_SENDS, 0,
        0};
    // clang-format on
    auto mixer = Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!mixer)
        throw std::runtime_error("OpenAL has no loopback device");
    return mixer;
}

std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, const int* attributes) {
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    ReleaseIdleVoicePages(context);
    return std::unique_ptr<Mixer>(new Mixer(device, context));
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}

Mixer::~Mixer() {
    {
        const CurrentContext current(context);
        streams.clear();
    }
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Mixer::Feed(std::span<const std::shared_ptr<Voice>> newVoices) {
    const CurrentContext current(context);
    for (const auto& voice : newVoices) {
        try {
            streams.emplace_back(voice);
        } catch (const std::exception& error) {
            voice->clip->ReportFault(error.what());
        }
    }
    streams.remove_if([](VoiceStream& stream) { return !FeedOrReport(stream); });

    std::vector<ALuint> starting;
    for (const VoiceStream& stream : streams) {
        if (stream.NeedsStart())
            starting.push_back(stream.Source());
    }
    if (!starting.empty())
        alSourcePlayv(static_cast<ALsizei>(starting.size()), starting.data());
}

void Mixer::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace engine
