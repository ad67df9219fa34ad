#pragma once

#include "engine/prelude.h"
#include "shell/audio/audio_player_object.h"

namespace world {
class Player;
}

namespace shell {

/// A chapter's music, which runs on from level to level: a bed, and a tune that is only heard while
/// the figure moves. It also plays the step notes, with which the menus answer a selection.
class AudioPlayer final : public engine::Component {
public:
    static constexpr int STEPCOUNT = 32;
    static constexpr float MAXVOLUME = 0.8f;

    static inline engine::Ref<AudioPlayer> Instance;
    static void Describe(engine::TypeInfo<AudioPlayer>& type);

    /// While any chapter's music plays, this only looks for the new level's figure.
    void PlayChapterBGM(int chapter);
    /// Lets go of the tracks without stopping them.
    void EndChapterBGM();
    void PlayStep(bool IsDark);

    void OnStart() override;
    void OnFrame() override;

private:
    void ChooseTargetVolumes();
    void ApplyVolumes();

    int stepIndex = 1;
    bool isPlayingChapterBGM = false;
    engine::Ref<world::Player> player;
    engine::Ref<AudioPlayerObject> walking;
    engine::Ref<AudioPlayerObject> walking_up;
    engine::Ref<AudioPlayerObject> bgm;
    float targetVolume = 0;
    float targetUpVolume = 0;
    float currentVolume = 0;
    float currentUpVolume = 0;
};

}  // namespace shell
