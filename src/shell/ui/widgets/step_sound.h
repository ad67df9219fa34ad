#pragma once

#include "shell/audio/audio_player.h"

namespace shell {

/// The next note of the tune with which the menus answer. Silent without the music player.
inline void PlayMenuStep() {
    if (AudioPlayer::Instance) {
        AudioPlayer::Instance->PlayStep(false);
    }
}

}  // namespace shell
