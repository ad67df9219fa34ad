/*
 * Asks the audio player for the music of the configured chapter when the component starts, and
 * does nothing if there is no player.
 */
#include "shell/flow/level_audio.h"

#include "engine/scene/type_info.h"
#include "shell/audio/audio_player.h"

namespace shell {

REGISTER_COMPONENT(LevelAudio);

void LevelAudio::Describe(TypeInfo<LevelAudio>& type) {
    type.Field("chapter", &LevelAudio::chapter).Within(1, 9);
}

void LevelAudio::OnStart() {
    if (AudioPlayer::Instance) {
        AudioPlayer::Instance->PlayChapterBGM(chapter);
    }
}

}  // namespace shell
