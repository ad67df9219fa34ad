/*
 * Plays the three 异门 scenes as a player would meet them and checks what they change and what they
 * give back. The tests drive whole scenes by script, then read the audio manager, the main camera,
 * node properties or the rendered picture. Loading runs over many frames, so a script that changes
 * scene waits for GameManager.IsLoading to turn false before anything is checked. Tests that loop
 * over the scenes build a new Playtest for each, so no state passes from one to the next.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "shell/audio/audio_manager.h"
#include "support/game/playtest.h"
#include "world/camera/black_edge_canvas.h"

namespace {

using namespace engine;

TEST(StrangeDoor, TakesOverTheMusicAndTheFrameAndGivesThemBack) {
    support::Playtest game;
    game.Play(R"(start Level3-2
                 call AudioPlayer.PlayChapterBGM 3
                 call GameManager.LoadStrangeDoor 1
                 until scene == 异门One
                 until GameManager.IsLoading == false)");
    // The chapter's music was started by hand before the door was entered, so this proves that the
    // door silenced it, not that it never played.
    EXPECT_FALSE(shell::AudioManager::Instance->IsPlaying("bgm_03"));
    EXPECT_TRUE(shell::AudioManager::Instance->IsPlaying("StrangeDoor_01"));
    EXPECT_NEAR(Camera::Main()->Aspect(), 4.0 / 3, 0.01);

    // The included replay plays the scene through to its exit; the frame is then back from 4:3 to
    // 16:9.
    game.Play("include 异门One.replay\nuntil GameManager.IsLoading == false");
    EXPECT_FALSE(shell::AudioManager::Instance->IsPlaying("StrangeDoor_01"));
    EXPECT_NEAR(Camera::Main()->Aspect(), 16.0 / 9, 0.01);
}

TEST(StrangeDoor, PutsBackAFigureThatFallsOffTheStage) {
    for (const std::string scene : {"异门One", "异门Two", "异门Three"}) {
        SCOPED_TRACE(scene);
        // At y = -40 the figure is far below the stage. It has five seconds to reappear above -3
        // and five more to land, and must be able to jump afterwards.
        support::Playtest().Play("start " + scene + R"(
                                  wait 1
                                  call Player:y -40
                                  until Player:y > -3 within 5
                                  until Player.IsStand == true within 5
                                  expect Player.CanJump == true)");
    }
}

TEST(StrangeDoor, SurveyFadesToTheEyeWhichOnlyThenFollows) {
    // The checks at 0.3 and 0.8 seconds lie on either side of the end of the fade: at first Lips
    // is still active and Iris partly transparent, later Lips is gone and Iris opaque.
    support::Playtest().Play(R"(start 异门One
                                wait 0.1
                                expect Eye:active == false
                                expect Eye:EyeFollow.enabled == false
                                call SurveySceneController.SwitchMode EyeMode
                                expect Eye:EyeFollow.enabled == true
                                wait 0.3
                                expect Lips:active == true
                                expect Iris:SpriteRenderer.Alpha < 1
                                wait 0.5
                                expect Lips:active == false
                                expect Iris:SpriteRenderer.Alpha == 1)");
}

TEST(StrangeDoor, WallKeepsTheGazeUntilTheRecordIsWiped) {
    support::Playtest game;
    game.Play(R"(start 异门One
                 call Record:active true
                 call Afterglow:active true
                 call Gaze:SpotLightController.AppearAmount 1
                 wait 0.1
                 call Record:CoverSpotTextureController.StartCover)");
    // Tells whether the picture shows red at a world point. Screen y and bitmap rows run in
    // opposite directions, hence the flip: with a height of 100, y = 0 reads row 99. The margin of
    // 5 keeps a nearly grey pixel from passing for red.
    const auto isRedAt = [](Vec2 point) {
        const Bitmap picture = The<Graphics>().Capture();
        const IVec2 pixel(Camera::Main()->WorldToScreen(point));
        const auto color = picture.At(pixel.x, picture.Height() - 1 - pixel.y);
        return color.r > color.b + 5;
    };
    const Vec2 onTheWayToTheFigure{-3.2f, -0.8f};
    EXPECT_TRUE(isRedAt(onTheWayToTheFigure));

    // With Gaze inactive, red that remains at this point can no longer come from the live beam.
    // The mirrored point at x = 3.2 stays free of it, which rules out a tint over the whole wall.
    game.Play("call Gaze:active false");
    EXPECT_TRUE(isRedAt(onTheWayToTheFigure));
    EXPECT_FALSE(isRedAt({3.2f, -0.8f}));
    game.Play("call Record:CoverSpotTextureController.ResetCoverSpot");
    EXPECT_FALSE(isRedAt(onTheWayToTheFigure));
}

TEST(StrangeDoor, LeavesNoBarsNorHiddenControlsNorAStillFigureForANewLanguageOrWindow) {
    for (const std::string scene : {"异门One", "异门Two", "异门Three"}) {
        SCOPED_TRACE(scene);
        support::Playtest game;
        // The window first becomes 4:3 (1024 by 768) while the scene runs, then 2560 by 1080 after
        // the replay. That last shape is wider than 16:9, so a camera that merely returned to 16:9
        // would give 1.78 instead of 2.37.
        game.Play("start " + scene + R"(
                   wait 2
                   call GameManager.SetLanguage ko_kr
                   screen 1024 768
                   include )" +
                  scene + R"(.replay
                   screen 2560 1080
                   until GameManager.IsLoading == false
                   wait 2
                   expect GameManager.isUIHide == false
                   expect TouchControls:active == true
                   expect PauseButton:active == true)");
        // A horizontal scale of 0 means that the left bar takes up no width.
        EXPECT_EQ(world::BlackEdgeCanvas::Instance->Left->LocalScale().x, 0);
        EXPECT_NEAR(Camera::Main()->Aspect(), 2560.0 / 1080, 0.01);

        // Moving by more than one unit in 0.3 seconds proves that the controls reach the figure
        // again.
        const double x = game.Number("Player:x");
        game.Play("hold left\nwait 0.3");
        EXPECT_LT(game.Number("Player:x"), x - 1);
    }
}

}  // namespace
