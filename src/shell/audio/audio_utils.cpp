/*
 * Passes a scene's calls on to the audio manager and the chapter player, each looked up through
 * its static Instance at the time of the call.
 */
#include "shell/audio/audio_utils.h"

#include "engine/scene/type_info.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/audio_player.h"

namespace shell {

REGISTER_COMPONENT(AudioUtils);

void AudioUtils::Describe(engine::TypeInfo<AudioUtils>& type) {
    type.Operation("StopAll", &AudioUtils::StopAll);
    type.Operation("PlayerChapterBGM", &AudioUtils::PlayerChapterBGM);
    type.Operation("PlaySound", &AudioUtils::PlaySound);
}

void AudioUtils::StopAll(float duration) {
    if (AudioManager::Instance)
        AudioManager::Instance->StopAll(duration);
}

void AudioUtils::PlayerChapterBGM(int chapter) {
    if (AudioPlayer::Instance)
        AudioPlayer::Instance->PlayChapterBGM(chapter);
}

// Needs no check of its own, since PlayEffect copes with a missing manager. The volume is its
// default, 0.6.
void AudioUtils::PlaySound(std::string_view name) {
    PlayEffect(name);
}

}  // namespace shell
