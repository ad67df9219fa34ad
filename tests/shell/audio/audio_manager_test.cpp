/*
 * Checks how music and sounds start, fade, loop and get cleared away, in an app that the tests run
 * forward by set times. The fixture loads the manager's prefab first, and the tests reach it
 * through its static instance. Music goes either straight to the manager or through a scene's
 * controller, whose end events light a lamp that the tests read.
 */
#include "shell/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node_path.h"
#include "shell/audio/audio_controller.h"
#include "shell/audio/audio_player.h"
#include "support/engine/test_app.h"

namespace shell {
namespace {

using namespace engine;

class AudioManagerTest : public testing::Test {
protected:
    AudioManagerTest() {
        app.LoadScene("- template: Prefab/AudioManager");
        app.Step();
    }

    /// A scene whose two pieces of music each light a lamp as they end.
    Ref<AudioController> LoadMusicScene() {
        app.LoadScene(R"(
- {name: Lamp, active: false}
- name: Music
  AudioController:
    BGMList:
      - {name: Interlude, fadeOutTime: 3, onAudioEnd: "Lamp:active true"}
      - {name: about, loop: true, stopCurrentBGM: true, fadeOutTime: 2, onAudioEnd: "Lamp:active true"}
)");
        return app.Get<AudioController>("Music");
    }

    bool LampIsOn() const { return app.NodeAt("Lamp")->IsActive(); }
    static AudioManager& Manager() { return *AudioManager::Instance; }

    support::TestApp app;
};

TEST_F(AudioManagerTest, ASoundEndsWithItsClipAndIsClearedAway) {
    const auto sound = PlayEffect("Birth");
    app.Run(sound->Source->Clip()->Length() - 0.1);
    EXPECT_TRUE(Manager().IsPlaying("Birth"));
    app.Run(0.2);
    EXPECT_FALSE(Manager().IsPlaying("Birth"));
    EXPECT_TRUE(sound->IsEnd);

    // Even at time scale 0 the ended sound's node is gone 2.1 s later, so the clearing does not
    // run on scaled time.
    The<Time>().SetScale(0);
    app.Run(2.1);
    EXPECT_EQ(Manager().GetNode().ChildCount(), 0);
}

TEST_F(AudioManagerTest, AFadeWaitsOutAPauseAndNothingElseDisturbsIt) {
    // A clip's own volume is multiplied by that of its kind: 0.8 * 0.5 = 0.4 for music, 0.6 * 0.5
    // = 0.3 for sounds, also when the kind's volume changes during play.
    Manager().SetBGMVolume(0.5f);
    const auto music = Manager().PlayBGM("about", 0.8f, true);
    const auto hum = Manager().PlaySound("EmotionPool", 0.6f, true);
    EXPECT_FLOAT_EQ(music->Source->Volume(), 0.4f);
    Manager().SetSoundVolume(0.5f);
    EXPECT_FLOAT_EQ(hum->Source->Volume(), 0.3f);

    Manager().Stop("about", 1);
    EXPECT_TRUE(Manager().IsPlaying("about"));
    app.Run(0.5);
    EXPECT_FALSE(Manager().IsPlaying("about"));
    The<Time>().SetScale(0);
    Manager().SetBGMVolume(1);
    // Halfway through the 1 s fade a quarter of the 0.4 is left, not half, so the fade is not
    // linear. The pause holds it there, and the new music volume must not lift it.
    app.Run(3);
    EXPECT_NEAR(music->Source->Volume(), 0.1f, 0.02f);

    KillAllTweens();
    The<Time>().SetScale(1);
    app.Run(3);
    EXPECT_FALSE(music);
    EXPECT_TRUE(hum->Source->IsPlaying());
}

TEST_F(AudioManagerTest, ThePerformanceSwapsTheMusicAndKeepsTheSounds) {
    EXPECT_FALSE(Manager().PlayBGM("DNA", 1));
    EXPECT_EQ(app.log.Count("DNA 音频不存在！"), 1);
    Manager().Stop("DNA", 1);
    EXPECT_EQ(app.log.Count("没有找到要停止的音频！"), 1);

    // DNA is found in the performance and about outside it, while the effect Birth plays in both.
    Manager().SetPerformance(true);
    EXPECT_TRUE(Manager().PlayBGM("DNA", 1));
    EXPECT_TRUE(PlayEffect("Birth"));
    EXPECT_FALSE(Manager().PlayBGM("about", 1));
}

TEST_F(AudioManagerTest, MusicOutlivesASceneThatBringsItsOwnManager) {
    const auto music = Manager().PlayBGM("about", 1, true);
    // A manager alone: the template's step-sound player would take the node away by itself.
    app.LoadScene("- {name: Second, AudioManager: {}}");
    app.Step(2);
    EXPECT_EQ(Manager().FindAudio("about"), music);
    EXPECT_TRUE(music->Source->IsPlaying());
    EXPECT_FALSE(FindNode("Second")) << "the second manager leaves with its node";
}

TEST_F(AudioManagerTest, AnEndEventComesAsTheFadeBegins) {
    LoadMusicScene()->PlayBGM("Interlude");
    // The clip lasts 28 s and its fade 3, so the event is due at 25 s: not yet at 24.9, but by
    // 25.1.
    app.Run(28 - 3 - 0.1);
    EXPECT_FALSE(LampIsOn());
    app.Run(0.2);
    EXPECT_TRUE(LampIsOn());
}

TEST_F(AudioManagerTest, ALoopReplacesOtherMusicAndOnlyEndsWhenCancelled) {
    const auto controller = LoadMusicScene();
    controller->PlayBGM("Interlude");
    controller->PlayBGM("about");
    // Both pieces light the lamp, so a dark one also shows that the replaced Interlude fired no
    // end event.
    app.Run(40);
    EXPECT_FALSE(LampIsOn());

    controller->CancelLoop("about");
    // Cancelled at 40 s, the 30 s loop plays its second round out to 60 s, with the 2 s fade
    // beginning at 58. The two runs reach 57.9 and 58.1 s.
    app.Run(2 * 30 - 40 - 2 - 0.1);
    EXPECT_FALSE(LampIsOn());
    app.Run(0.2);
    EXPECT_TRUE(LampIsOn());
    EXPECT_FALSE(Manager().IsPlaying("about"));
}

TEST_F(AudioManagerTest, ACancelledLoopMayEndAfterItsScene) {
    const auto controller = LoadMusicScene();
    controller->PlayBGM("about");
    controller->CancelLoop("about");
    app.LoadScene("- name: Empty");
    app.Run(30);
    EXPECT_FALSE(Manager().IsPlaying("about"));
}

TEST_F(AudioManagerTest, TheStepNotesComeRoundAfterThirtyTwo) {
    for (int step = 1; step <= 32; ++step)
        AudioPlayer::Instance->PlayStep(false);
    // The 33rd step takes note 01 again, and both kinds share the count: after 32 bright steps
    // comes Dark_01. No time is run in between, so the first note still sounds.
    AudioPlayer::Instance->PlayStep(true);
    EXPECT_TRUE(Manager().IsPlaying("Walking_Bright_01"));
    EXPECT_TRUE(Manager().IsPlaying("Walking_Bright_32"));
    EXPECT_TRUE(Manager().IsPlaying("Walking_Dark_01"));
    EXPECT_EQ(app.log.Count("音频不存在"), 0);
}

}  // namespace
}  // namespace shell
