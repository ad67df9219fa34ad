/*
 * Checks which chapter music is heard as the figure walks, turns and jumps. Each test writes a
 * small scene under a real level's name and starts it, moves the figure by script, and then reads
 * volumes and playing clips from the audio manager. The walking tunes are judged by volume, since
 * they stay loaded at 0 while unheard.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/audio_player.h"
#include "shell/flow/game_manager.h"
#include "support/game/playtest.h"

namespace shell {
namespace {

class ChapterMusicTest : public testing::Test {
protected:
    /// Starts on wide, flat ground that stands in for that level.
    void StartLevel(const std::string& scene, int chapter) {
        // The scene has to be written before the start command looks it up by name. The chapter
        // number goes into the prefab's LevelAudio.
        game.WriteAsset("Scenes/" + scene + ".yaml", R"(
- template: Prefab/CameraRig
- template: Prefab/Layout/Horizontal
- template: Prefab/Level
  LevelAudio: {chapter: )" + std::to_string(chapter) + R"(}
- {template: Prefab/Ground, SolidSprite: {Width: 100}}
- {template: Prefab/Player, at: [0, 0.6]}
- name: Music
  AudioController: {BGMList: [{name: Interlude}]}
)");
        game.Play("start " + scene);
    }

    // The clip must be one that the manager holds at the moment, if only at volume 0, because the
    // result is dereferenced.
    static float VolumeOf(std::string_view clip) {
        return AudioManager::Instance->FindAudio(clip)->Source->Volume();
    }

    support::Playtest game;
};

TEST_F(ChapterMusicTest, TheTuneIsHeardAtTheSavedVolumeWhileTheFigureWalks) {
    StartLevel("Level1-1", 1);
    GameManager::Instance->SetBGMVolume(0.5f);
    EXPECT_EQ(VolumeOf("walking_01"), 0);
    game.Play("hold right\nwait 2");
    // The tune's 0.8 times the saved 0.5. The steady bgm_01 is expected at 0.8 all the same.
    EXPECT_FLOAT_EQ(VolumeOf("walking_01"), 0.4f);
    game.Play("release right\nwait 2");
    EXPECT_EQ(VolumeOf("walking_01"), 0);
    EXPECT_FLOAT_EQ(VolumeOf("bgm_01"), 0.8f);

    AudioPlayer::Instance->PlayChapterBGM(2);
    // Another chapter's music does not push out the one that is on; it starts once everything has
    // been stopped.
    EXPECT_FALSE(AudioManager::Instance->IsPlaying("bgm_02"));
    AudioManager::Instance->StopAll(0);
    AudioPlayer::Instance->PlayChapterBGM(2);
    EXPECT_TRUE(AudioManager::Instance->IsPlaying("bgm_02"));
}

TEST_F(ChapterMusicTest, TheLeftwardStairsHaveATuneForEachDirection) {
    StartLevel("Level7-2", 7);
    // The ground is flat here, so it is the direction of walking that picks the tune, not a change
    // of height.
    game.Play("hold left\nwait 2");
    EXPECT_FLOAT_EQ(VolumeOf("walking_07_up"), 0.8f);
    EXPECT_EQ(VolumeOf("walking_07"), 0);
    game.Play("release left\nhold right\nwait 2");
    EXPECT_EQ(VolumeOf("walking_07_up"), 0);
    EXPECT_FLOAT_EQ(VolumeOf("walking_07"), 0.8f);
}

TEST_F(ChapterMusicTest, MusicWaitsForTheNextJumpAndOnlyThatOne) {
    StartLevel("Level1-1", 1);
    game.Play("call AudioController.PlayBGMOnNextJump Interlude\nwait 1");
    EXPECT_FALSE(AudioManager::Instance->IsPlaying("Interlude"));
    game.Play("tap jump\nwait 1.5");
    EXPECT_TRUE(AudioManager::Instance->IsPlaying("Interlude"));
    // The first jump has used up the request, so this second one must not bring the music back.
    game.Play("call AudioController.Stop Interlude\ntap jump\nwait 1");
    EXPECT_FALSE(AudioManager::Instance->IsPlaying("Interlude"));
}

}  // namespace
}  // namespace shell
