/*
 * Registers the component of a playing clip and describes its source as a field, and its preset
 * volume and two flags as queries.
 */
#include "shell/audio/audio_player_object.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type_info.h"

namespace shell {

REGISTER_COMPONENT(AudioPlayerObject);

void AudioPlayerObject::Describe(engine::TypeInfo<AudioPlayerObject>& type) {
    type.Field("Source", &AudioPlayerObject::Source);
    type.Query("PresetVolume", &AudioPlayerObject::PresetVolume);
    type.Query("IsBGM", &AudioPlayerObject::IsBGM);
    type.Query("IsEnd", &AudioPlayerObject::IsEnd);
}

}  // namespace shell
