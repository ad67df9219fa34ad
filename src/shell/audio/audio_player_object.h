#pragma once

#include "engine/prelude.h"

namespace engine {
class AudioSource;
}

namespace shell {

/// One playing clip. Its node is named after the clip and lives under the audio manager.
class AudioPlayerObject final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<AudioPlayerObject>& type);

    engine::Ref<engine::AudioSource> Source;
    /// The volume that was asked for, before the player's volume setting.
    float PresetVolume = 1;
    bool IsBGM = false;
    /// Its fade-out is complete.
    bool IsEnd = false;
};

}  // namespace shell
