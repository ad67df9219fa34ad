/*
 * Plays short scripted scenes and checks where the camera goes, which part of the window it draws
 * to and how far the black bars reach. A test starts a scene from text, drives it with game.Play,
 * and reads the outcome through expect and until lines in the script or through the C++ getters
 * afterwards. Each test gets a Playtest of its own, but within a test the time, positions and
 * window size carry on from one Play call to the next, so the calls cannot be reordered.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "support/game/playtest.h"
#include "support/game/stage.h"
#include "world/camera/cameras_controller.h"

namespace {

using engine::Camera;
using support::Stage;

class Rig : public testing::Test {
protected:
    support::Playtest game;
};

TEST_F(Rig, SettlesOnAFarAwayFigureWithinItsBounds) {
    game.StartScene(Stage());
    // One second must close all but 2 of the 60 units to the figure. The lowered bound of 20 then
    // has to hold exactly within 0.1 s, far too soon for easing back over 40 units.
    game.Play(R"(
        call Player.Active false
        call CamerasController.MaxPos [100, 0]
        call CamerasController.IsEaseFollowPlayer true
        call Player:at [60, -3.5]
        wait 1
        expect CameraRig:x > 58
        expect CameraRig:x < 60.01
        expect CameraRig:y == 0
        call CamerasController.SetMaxPosX 20
        wait 0.1
        expect CameraRig:x == 20
    )");
}

TEST_F(Rig, FitsTheViewAndItsTexturesToTheWindow) {
    game.StartScene(R"(
- template: Prefab/CameraRig
  CamerasController: {PreProcessCameras: [Extra]}
  children: [{name: Extra, Camera: {}}]
)");
    const auto texture = [&] { return game.Get<Camera>("Extra")->TargetTexture; };
    // Held weakly so that the test itself does not keep the old texture alive; it must expire once
    // the resize has replaced it.
    const std::weak_ptr<engine::Texture> first = texture();
    game.Play("screen 960 720\nwait 0.1");
    // A 16:9 picture 960 wide is 540 high, which leaves (720 - 540) / 2 = 90 rows free above and
    // below.
    EXPECT_EQ(Camera::Main()->PixelRect(), (engine::Rect{{0, 90}, {960, 630}}));
    EXPECT_EQ(texture()->Height(), 540);
    EXPECT_TRUE(first.expired());

    game.Play("screen 1680 720\nwait 0.1");
    // The view stays 16 units high, so its width is 16 × 1680 / 720 = 37.33.
    EXPECT_NEAR(world::CamerasController::Instance()->Size().x, 37.33, 0.01);
    game.Play("call CamerasController.AdaptStrangeDoorScreenRes");
    // Here the picture is 960 by 720, which is 4:3, centred with (1680 - 960) / 2 = 360 columns on
    // each side.
    EXPECT_EQ(Camera::Main()->PixelRect(), (engine::Rect{{360, 0}, {1320, 720}}));
}

TEST_F(Rig, RunsAheadOnlyWhileTheFigureGainsGround) {
    game.StartScene(Stage());
    // From the turn near -2 to 12 is 14 units; the band lies a little above that because the
    // figure overshoots both marks before the script reacts.
    game.Play(R"(
        call CamerasController.OffsetMapWithPlayerToLeft 2
        hold left
        until Player:x < -2
        release left
        expect CamerasController.FollowOffset == 0
        hold right
        until Player:x > 12
        expect CamerasController.FollowOffset > 14.2
        expect CamerasController.FollowOffset < 14.5
    )");
}

TEST_F(Rig, IsMappedFromItsOwnHeightOnBothHalves) {
    game.StartScene(
        Stage("[]", "- CameraMap: {PlayerTransform: /Player, Width: 20, MaxCameraDeltaY: 2}"));
    game.Play(R"(
        call Player.Active false
        call CameraRig:at [0, 3]
        call CameraMap.IsMappingWithPlayer true
    )");
    // The peak is the rig's own 3 plus 2 at the middle, and halfway to the edge at 10 half of that
    // is left. 11 lies outside the width and expects the height of the place before it, so the
    // order counts.
    for (const auto& [x, y] : {std::pair{-5, 4}, {0, 5}, {5, 4}, {11, 4}}) {
        game.Play("call Player:at [" + std::to_string(x) + ", 0]\nwait 0.05");
        EXPECT_DOUBLE_EQ(game.Number("CameraRig:y"), y) << x;
    }
}

TEST_F(Rig, BlackBarsCoverWhatLiesOutsideSixteenToNine) {
    game.StartScene(Stage());
    const auto scaleOf = [&](const char* bar) {
        return game.NodeAt(std::string("/BlackEdgeCanvas/") + bar)->LocalScale();
    };
    game.Play("screen 1680 720\ncall BlackEdgeCanvas.Appear\nwait 0.6");
    EXPECT_NEAR(scaleOf("Left").x, 2, 0.001);
    // After 0.9 s the bar must still have its full size: the 1 is a wait before it shrinks, not
    // the length of the shrinking.
    game.Play("call BlackEdgeCanvas.Disappear 1\nwait 0.9");
    EXPECT_NEAR(scaleOf("Right").x, 2, 0.001);
    game.Play("wait 0.7");
    EXPECT_EQ(scaleOf("Right").x, 0);
    game.Play("screen 960 720\ncall BlackEdgeCanvas.Appear\nwait 0.6");
    EXPECT_NEAR(scaleOf("Up").y, 90.0 / 20 + 1, 0.001);
}

TEST_F(Rig, ATriggerShiftsItAndBouncesTheFigureOnce) {
    game.StartScene(Stage("[]", R"(
- name: Spring
  at: [0, -1.2]
  BoxCollider: {IsTrigger: true}
  CameraTrigger: {PositionOffset: [3, 0], Duration: 0.5, height: 4}
)"));
    game.Play(R"(
        tap jump
        until Player:y > 1.5 within 1
        expect Spring:exists == false
        until CameraRig:x == 3 within 0.5
    )");
}

TEST_F(Rig, ATriggerAlsoBouncesAFigureThatWalksIntoIt) {
    game.StartScene(Stage(
        "[]", "- {at: [2, -3.5], BoxCollider: {IsTrigger: true}, CameraTrigger: {height: 4}}"));
    // A bounce of 4 from -3.5 peaks at 0.5, so 0.4 asks for nearly all of it.
    game.Play("hold right\nuntil Player:y > 0.4 within 1.5");
}

TEST_F(Rig, AShakeMovesItAndLeavesItWhereItWas) {
    game.StartScene("- {template: Prefab/CameraRig, CameraShake: {Strength: 1, Vibrato: 10}}");
    game.Play("call CameraShake.Shake 0.5\nwait 0.05");
    EXPECT_GT(glm::length(game.NodeAt("CameraRig")->Position()), 0.1);
    game.Play("wait 0.6");
    EXPECT_LT(glm::length(game.NodeAt("CameraRig")->Position()), 1e-4);
}

TEST_F(Rig, APlainFollowerKeepsToItsBoundsAndLocks) {
    game.StartScene(Stage("[]", R"(
- {name: Eye, at: [0, 7], CameraFollow: {smoothTime: 0.1, maxX: 4, Ylocked: true, offset: [2, 0]}}
)"));
    game.Play("wait 1");
    EXPECT_NEAR(game.Number("Eye:x"), 2, 0.01);
    // The figure's place plus the offset of 2 runs past maxX, so the eye must stop at exactly 4,
    // while the locked y stays at 7.
    game.Play("hold right\nwait 1.5\nexpect Eye:x == 4\nexpect Eye:y == 7");
}

}  // namespace
