/*
 * Checks the components that move the figure in place of the user's keys: overrides, timed walks,
 * counted jumps, a walk into a picture and a ride on a platform. Each scene sets the component's
 * fields in YAML, starts it with a `call`, and compares the figure's position with those fields.
 * Events such as `OnComplete` switch a plain node on or off, which lets a script see the moment
 * they fire. The figure starts at x 0 and walks at 5 units a second, which gives many of the times
 * and distances used here.
 */
#include <gmock/gmock.h>

#include "support/game/playtest.h"
#include "support/game/stage.h"

namespace {

class ScriptedMoves : public testing::Test {
protected:
    // The member hides the free function of the same name, so the call inside needs `support::`.
    void Stage(const std::string& nodes) { game.StartScene(support::Stage("[]", nodes)); }
    double X(const std::string& node = "Player") const { return game.Number(node + ":x"); }

    support::Playtest game;
};

TEST_F(ScriptedMoves, AnOverrideEndsWithTheFlagsAsTheyWere) {
    Stage("- PlayerAttributeControll: {CanJump: true, Duration: 2}");
    // The override grants jumping alone, so the held key does nothing during its 2 s. At 2.2 s
    // steering is back and so is the ban on jumping, which was set before the override and must
    // return as it was.
    game.Play(R"(call Player.CanJump false
                 call PlayerAttributeControll.SetPlayerAttribute
                 hold right
                 wait 1.9
                 expect Player:x == 0
                 expect Player.CanJump == true
                 wait 0.3
                 expect Player:x > 0
                 expect Player.CanJump == false)");
}

TEST_F(ScriptedMoves, WalksGoToTheirTargetsAndAcrossTheView) {
    Stage(R"(
- {name: West, at: [-3, 0]}
- {name: East, at: [6, 0]}
- PlayerAutoMove: {player: Player, Duration: 1, LeftTarget: West, RightTarget: East}
  PlayerMoveTo: {TargetX: 1, OnComplete: "East:active false"}
)");
    // From x 0 the first call leads to West, and from there the second leads to East. The next
    // step relies on the figure being left at x 6.
    for (const double x : {-3, 6}) {
        game.Play("call PlayerAutoMove.AutoMoveToOtherSide\nwait 1.1");
        EXPECT_NEAR(X(), x, 0.01);
    }
    // From 6 to 1 is 5 units, one second of walking: the event must not have fired at 0.9 s and
    // must have by 1.1 s.
    game.Play(R"(call PlayerMoveTo.Move
                 wait 0.9
                 expect East:active == true
                 until East:active == false within 0.2)");
    EXPECT_NEAR(X(), 1, 0.01);
}

TEST_F(ScriptedMoves, JumpsSpendTheStepsFromWhereTheFirstTookOff) {
    Stage("- PlayerJumpStep: {steps: [2, 1.5, 1.5]}");
    // A jump made before the component is active must not use up a step.
    game.Play("tap jump\nwait 1\ncall PlayerJumpStep.Active true");
    // After each landing the figure is pushed back by 0.5, and the next jump must make up for it.
    // The second starts at 1.5 and lands at 0 + 2 + 1.5 = 3.5, not at 3. The fourth starts at 4.5
    // with no steps left and comes down in the same place.
    for (const double x : {2.0, 3.5, 5.0, 4.5}) {
        game.Play("tap jump\nwait 1");
        EXPECT_NEAR(X(), x, 0.01);
        game.NodeAt("Player")->Translate({-0.5f, 0});
    }
}

TEST_F(ScriptedMoves, TheWalkIntoThePictureOnlyGoesOnWhileTheUserWalks) {
    Stage(R"(
- {name: Picture, at: [3, -1]}
- {name: Begun, active: false}
- PlayerMoveFront: {camerasController: CameraRig, player: Player, ZoomTarget: Picture, ZoomSpeed: 1,
                    OrthographicSizeTarget: 5, OnFirstMove: "Begun:active true",
                    OnEnd: "Picture:active false"}
)");
    // Left doesn't begin the walk, but up does. During the 3 s after the release the view must
    // stay as it is.
    game.Play(R"(call Player.CanHorizontalControl false
                 call PlayerMoveFront.Active true
                 hold left
                 wait 1
                 release left
                 expect Begun:active == false
                 hold up
                 wait 1
                 expect Begun:active == true
                 expect Player:Animator.State == Walk
                 release up
                 wait 3
                 expect Player:Animator.State == Idle)");
    // Just the one second with up held counts, at a `ZoomSpeed` of 1. From 7 there are 2 units
    // left to the target of 5, hence the limit of 2.2 s below.
    EXPECT_NEAR(game.Number("CamerasController.orthographicSize"), 7, 0.05);

    // Right drives the walk as well as up. The figure itself stays at x 0 while the camera moves
    // over to the picture.
    game.Play(R"(hold right
                 until Picture:active == false within 2.2
                 expect CamerasController.orthographicSize == 5
                 expect Player.MovingforceControl == false
                 expect Player:x == 0)");
    EXPECT_NEAR(X("CameraRig"), 3, 0.05);
}

TEST_F(ScriptedMoves, APlatformCarriesTheFigureRightOverAWaveAndSetsItAfloat) {
    Stage(R"(
- {name: Boat, SpriteRenderer: {}, SpriteAppearable: {}}
- {name: Crest, at: [5, 0]}
- name: Raft
  PlayerShrink:
  PlayerController: {PlayerTransform: Player, PlatformTransform: Boat, DisappearOnAwake: true,
                     IsControlWithPlatform: true, AppearTime: 0.5, WaveUpTime: 1, WaveDownTime: 1,
                     WaveDownCurve: [[0, 0], [1, 1]], PlayerFloatCurve: [[0, 0.02], [1, 0.02]]}
)");
    // The figure's physics is turned off so that the platform alone decides where it is. Holding
    // left for 1 s leaves it at 0, and holding right for 1 s takes it to 5.
    game.Play(R"(expect Player:active == false
                 call PlayerController.Appear
                 call Player:RigidBody.Simulated false
                 call PlayerShrink.BindWithPlayer Player
                 hold left
                 wait 1
                 release left
                 expect Player:SpriteRenderer.Alpha == 1
                 expect Player:x == 0
                 hold right
                 wait 1
                 release right
                 wait 0.1)");
    EXPECT_NEAR(X(), 5, 0.2);

    // The wave lifts the figure to the crest at y 0 and sets it down at -3.5, in about 1 s each.
    // Floating is started twice and then paused for 1 s, and neither may add to the rise.
    game.Play(R"(call PlayerController.PlayerWaveUpAndDown Crest
                 until Player:y > -0.05 within 1.1
                 until Player:y < -3.45 within 1.2
                 wait 0.3
                 call PlayerController.UnBindPlayer Crest
                 wait 0.2
                 expect Boat:active == false
                 expect Raft:childCount == 0
                 call PlayerController.PlayerFloat
                 call PlayerController.PlayerFloat
                 wait 1
                 call GameManager.Pause
                 wait 1
                 call GameManager.UnPause
                 call PlayerController.StopPlayerFloat
                 wait 1)");
    // The float curve is flat at 0.02 a frame, so 60 frames raise the figure by 1.2, to -2.3. A
    // doubled float or one that ran on through the pause would rise about 2.4. The tolerance is
    // three frames.
    EXPECT_NEAR(game.Number("Player:y"), -3.5 + 60 * 0.02, 0.06);
}

TEST_F(ScriptedMoves, TheGroundRisesAsTheFigureFallsBackAndNeverSinks) {
    Stage("- {SpriteRenderer: {}, RiseGround: {StartOffset: 14.2222, EndOffset: 4.2222}}");
    // The two offsets are 10 apart, so x -4 gives 4 / 10 = 0.4. The order matters: -1 comes after
    // -4 and must keep the 0.4 already reached, and -12 is beyond the end and stays at 1.
    for (const auto& [x, risen] : {std::pair{5, 0.0}, {-4, 0.4}, {-1, 0.4}, {-12, 1.0}}) {
        game.Play("call Player:x " + std::to_string(x) + "\nwait 0.1");
        EXPECT_NEAR(game.Number("RiseGround.preMapValue"), risen, 0.001);
    }
}

}  // namespace
