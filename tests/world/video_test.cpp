/*
 * Tests how video clips are chosen, shown on a screen and reported as ended. Playing() condenses
 * the state of the screen's players into a string with one character for each, in component order,
 * by comparing their target textures with the one on the material. The first test covers
 * VideoController, which finds clips by name; the second covers WaveVideo, which finds them by
 * index. Both also count log messages, because a clip that can't be played has to be reported
 * while the game goes on.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "engine/video/video_player.h"
#include "support/game/playtest.h"

namespace {

using engine::MeshRenderer;
using engine::VideoPlayer;

/// The sea's clips last six seconds.
class Videos : public testing::Test {
protected:
    /// For each player on the screen: 'x' when it is playing, and 'X' when it is also shown.
    std::string Playing() const {
        const auto shown = game.Get<MeshRenderer>("Screen")->OwnMaterial().GetTexture("_MainTex");
        std::string flags;
        for (const auto& player : game.NodeAt("Screen")->GetComponents<VideoPlayer>()) {
            // A player that runs unseen gives 'x', so a clip left running behind the shown one
            // can't go unnoticed.
            flags += !player->IsPlaying() ? '-' : player->TargetTexture == shown ? 'X' : 'x';
        }
        return flags;
    }

    support::Playtest game;
};

TEST_F(Videos, TheControllerPlaysOneClipAtATimeAndTellsOfItsEndInAdvance) {
    game.StartScene(R"(
- {name: Screen, MeshRenderer: {Quad: [16, 9]}}
- {name: Ended, active: false}
- VideoController:
    videoList:
      - {ClipName: Lost, VideoObject: Screen}
      - {ClipName: Unplaced}
      - {ClipName: SeaCalm, VideoObject: Screen, IsLoop: true, OnVideoEnd: "Ended:active true"}
      - {ClipName: SeaHigh, VideoObject: Screen, AdvanceTime: 1.5, OnVideoEnd: "Ended:active true"}
- VideoController: {videoList: [{ClipName: SeaLow, VideoObject: Screen}]}
)");
    EXPECT_EQ(game.log.Count("Lost 视频不存在!"), 1);
    EXPECT_EQ(Playing(), "---");

    // Eight seconds exceed the clip's six, so it has wrapped round by then; a looping clip must
    // not raise its end event.
    game.Play("call VideoController.PlayVideo SeaCalm\nwait 8\nexpect Ended:active == false");
    // Lost has no clip, Unplaced has no object to play on, and SeaLow is listed in the other
    // controller. All three are refused, and SeaCalm keeps playing.
    for (const std::string name : {"Lost", "Unplaced", "SeaLow"}) {
        game.Play("call VideoController.PlayVideo " + name);
    }
    EXPECT_EQ(game.log.Count("要播放的视频不存在！"), 3);
    EXPECT_EQ(Playing(), "-X-");

    // The end is announced AdvanceTime before it comes: 6 - 1.5 = 4.5 seconds, which lies between
    // the check at 4.4 and the limit of 4.6. Starting SeaHigh has also stopped SeaCalm.
    game.Play("call VideoController.PlayVideo SeaHigh\nwait 4.4\nexpect Ended:active == false");
    EXPECT_EQ(Playing(), "--X");
    game.Play("until Ended:active == true within 0.2");
}

TEST_F(Videos, WavesShowNothingUntilSwitchedAndBearAnyIndex) {
    game.StartScene(R"(
- name: Screen
  MeshRenderer: {Quad: [16, 9]}
  WaveVideo: {VideoNames: [SeaCalm, Lost, SeaLow], VideoObject: .}
)");
    EXPECT_EQ(game.log.Count("SeaLow is completed"), 1);
    // Looping is asked for before any clip was chosen, and the screen must stay hidden.
    game.Play("call WaveVideo.SetLoop\nexpect MeshRenderer.enabled == false");

    // The steps build on one another. After 7 seconds the looped clip stands at about 1, and
    // choosing index 0 again must not rewind it, hence the position above 0.9. Indices 3 and -1
    // stop the picture but leave curIndex at 2. Index 1 names the lost clip and plays nothing, and
    // index 0 still works after all of that.
    const std::pair<std::string, std::string> steps[] = {
        {"SwitchVideo 0\nexpect MeshRenderer.enabled == true", "X--"},
        {"SetLoop\nwait 7", "X--"},
        {"SwitchVideo 0\nexpect VideoPlayer.Position > 0.9", "X--"},
        {"SwitchVideo 2", "--X"},
        {"SwitchVideo 3\nexpect WaveVideo.curIndex == 2", "---"},
        {"SwitchVideo -1\nexpect WaveVideo.curIndex == 2", "---"},
        {"SwitchVideo 1\nwait 0.1", "---"},
        {"SwitchVideo 0", "X--"},
    };
    for (const auto& [script, playing] : steps) {
        game.Play("call WaveVideo." + script);
        EXPECT_EQ(Playing(), playing) << script;
    }
    EXPECT_EQ(game.log.Count("Lost Is Not Prepared Yet!"), 1);
}

}  // namespace
