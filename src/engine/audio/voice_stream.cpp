/*
 * Decodes a voice's clip piece by piece into a fixed set of OpenAL buffers, queued on a source of
 * its own. Each Feed takes back the buffers already heard, refills what it can and tells whether
 * any sound is left. The stream does not start its source: the caller does, when NeedsStart says
 * so. The same OpenAL context must be current for all of this, including destruction.
 */
#include "engine/audio/voice_stream.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <stdexcept>

namespace engine {
namespace {

// About 90 ms of stereo; all buffers together bridge half a second without a turn on the CPU.
constexpr std::size_t BufferSamples = 8192;

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

VoiceStream::VoiceStream(std::shared_ptr<const Voice> played)
    : voice(std::move(played)), reader(voice->clip->File()) {
    // Clears any earlier error, so that the check below sees only that of alGenSources.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        throw std::runtime_error("too many sounds are playing");
    // The clips are finished stereo mixes: keep headphone virtualisation off them.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    idleBuffers.assign(buffers.begin(), buffers.end());
}

VoiceStream::~VoiceStream() {
    // The source goes first, because OpenAL refuses to delete buffers that are still queued on
    // one.
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

bool VoiceStream::Feed() {
    if (voice->stopped)
        return false;
    alSourcef(source, AL_GAIN, voice->volume);

    for (ALint heard = Query(source, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        // OpenAL writes the freed buffer's name into the new last element.
        alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
    }
    while (!idleBuffers.empty() && Queue(idleBuffers.back()))
        idleBuffers.pop_back();
    // False only once every buffer is idle, so the end of the clip is heard out after decoding has
    // finished.
    return idleBuffers.size() < buffers.size();
}

bool VoiceStream::NeedsStart() const {
    // Also true for a source that ran dry and stopped, which is thus started again.
    return Query(source, AL_SOURCE_STATE) != AL_PLAYING;
}

bool VoiceStream::Queue(unsigned buffer) {
    std::array<std::int16_t, BufferSamples> samples;
    std::size_t count = reader.Read(samples);
    // If 3000 samples are left, the other 5192 come from the clip's start, so the loop has no gap.
    if (count < samples.size() && voice->loops) {
        reader.Rewind();
        count += reader.Read(std::span(samples).subspan(count));
    }
    if (count == 0)
        return false;

    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(count * sizeof samples[0]), reader.Rate());
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

}  // namespace engine
