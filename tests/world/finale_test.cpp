// The last walk and the ending, for a user who does not keep to the walkthrough.

#include <gmock/gmock.h>

#include "support/game/playtest.h"
#include "world/camera/black_edge_canvas.h"

namespace {

/// Right, and the jump button five times a second, until `query` reads `value`.
void HopUntil(support::Playtest& game, std::string_view query, std::string_view value) {
    game.Play("hold right");
    // The limit keeps a walk that gets stuck from running for ever: at five hops a second, 2000 of
    // them last about 400 s.
    for (int i = 0; i < 2000 && game.Query(query) != value; ++i) {
        game.Play("tap jump\nwait 0.1");
    }
    game.Play("release right");
    // A fatal failure here ends only this helper, and the calling test goes on with its next line.
    ASSERT_EQ(game.Query(query), value);
}

TEST(Finale, EndsForOneWhoNeverStopsJumpingAndHasEveryLineAndClip) {
    support::Playtest game;
    game.Play("start DNA\nmash 20\ncall GameManager.SetLanguage ko_kr\nscreen 1024 768");
    HopUntil(game, "scene", "片尾");
    // Language and screen shape change again halfway, so that the ending is played with other
    // lines and another shape than the walk.
    game.Play("call GameManager.SetLanguage pl_pl\nscreen 2560 1080");
    HopUntil(game, "scene", "MainMenu");
    game.Play("until GameManager.IsLoading == false\nwait 2");
    EXPECT_EQ(world::BlackEdgeCanvas::Instance->Left->LocalScale().x, 0);
    // The warnings about a missing line, clip or pipeline.
    for (const char* text : {"Finale_", "Ending_", "不存在"}) {
        EXPECT_EQ(game.log.Count(text), 0) << text;
    }
}

TEST(Finale, WaitsForOneWhoStandsStillAndGoesOnWithoutItsVideos) {
    support::Playtest game;
    for (const char* clip : {"Days", "Morning", "SeaCalm", "SeaHigh", "SeaLow"}) {
        // The files exist but hold no video, so they must be replaced before the scene starts and
        // the errors about .ogv allowed.
        game.WriteAsset(std::string("Video/") + clip + ".ogv", "not a video");
    }
    game.Play("allow .ogv\nstart DNA\nwait 20\nexpect SubtitleText.currentKey == Finale_LongWay");
    HopUntil(game, "PlayerController.IsControlWithPlatform", "true");
    game.Play(R"(until PlayerMoveFront.Active == true within 60
                 wait 30
                 hold up
                 until scene == 片尾)");
    EXPECT_EQ(game.log.Count("Morning 视频不存在!"), 1);
}

TEST(Finale, LeavingAtAnyMomentCarriesNothingIntoTheNextScene) {
    const std::tuple<std::string, std::string, std::string> moments[] = {
        {"DNA", "Memories:MeshRenderer.enabled", "true"},
        {"DNA", "WaveVideo.curIndex", "1"},
        {"片尾", "Subtitle:SubtitleText.currentKey", "Ending_LookBack"},
    };
    // The first walk reaches the scene and the second a moment inside it, because a query for a
    // later scene's node has nothing to read before that scene is loaded.
    for (const auto& [scene, query, value] : moments) {
        SCOPED_TRACE(query);
        support::Playtest game;
        game.Play("screen 2560 1080\nstart DNA");
        HopUntil(game, "scene", scene);
        HopUntil(game, query, value);
        // The reference is kept across the change of scene, so the same bar is measured before and
        // after. The wide screen is what makes it visible at first.
        const engine::Ref<engine::Node> bar = world::BlackEdgeCanvas::Instance->Left;
        EXPECT_GT(bar->LocalScale().x, 0);

        game.Play(R"(tap cancel
                     wait 1
                     click ToChapters
                     wait 0.3
                     click LeaveLevelPanel/Accept
                     until scene == ChooseLevel
                     until GameManager.IsLoading == false
                     wait 2
                     expect GameManager.isUIHide == false)");
        EXPECT_EQ(bar->LocalScale().x, 0);

        // Moving more than 1 unit in 0.3 s shows that the controls are free again.
        const double x = game.Number("Player:x");
        game.Play("hold left\nwait 0.3");
        EXPECT_LT(game.Number("Player:x"), x - 1);
    }
}

TEST(Finale, AFallInAnyActPutsTheFigureBackToWalkOn) {
    for (const double x : {40, 150, 230, 300}) {
        SCOPED_TRACE(x);
        support::Playtest game;
        game.Play("start DNA\nhold right");
        // HopUntil waits for an exact value, which a position may step over, so this loop compares
        // with "less than".
        for (int i = 0; i < 3000 && game.Number("Player:x") < x; ++i) {
            game.Play("tap jump\nwait 0.1");
        }
        game.Play("release right");
        ASSERT_GE(game.Number("Player:x"), x);
        // Only the height changes, so the figure falls in the act it had reached.
        game.Play("call Player:y -40\nuntil Player:y > -10 within 5");
        HopUntil(game, "scene", "片尾");
    }
}

}  // namespace
