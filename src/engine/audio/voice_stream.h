#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/voice.h"
#include "engine/audio/vorbis_reader.h"

namespace engine {

/// Keeps one OpenAL source supplied with the next pieces of a voice's clip. The device's context
/// must be current for every call. Throws when the clip is damaged.
class VoiceStream {
public:
    explicit VoiceStream(std::shared_ptr<const Voice> voice);
    ~VoiceStream();
    VoiceStream(const VoiceStream&) = delete;
    VoiceStream& operator=(const VoiceStream&) = delete;

    const AudioClip& Clip() const { return *voice->clip; }
    unsigned Source() const { return source; }

    /// Follows the voice and refills what has been heard. False once nothing is left to hear.
    bool Feed();
    /// True before the first start, and after the source has run dry.
    bool NeedsStart() const;

private:
    bool Queue(unsigned buffer);

    std::shared_ptr<const Voice> voice;
    VorbisReader reader;
    unsigned source = 0;
    std::array<unsigned, 6> buffers{};
    std::vector<unsigned> idleBuffers;
};

}  // namespace engine
