/*
 * Checks how the figure walks, jumps, falls, dies and raises dust, using scripted key presses in
 * small scenes. The tests read the state of `Player` by name, and often take
 * `ColorManager.colorType` as the witness of a jump, because a jump swaps Red and Black. Each test
 * starts from Red with the figure standing at y -3.5. Keys that are held stay down across `Play`
 * calls until released, so the order of the scripts matters.
 */
#include "world/player/player.h"

#include <gmock/gmock.h>

#include "engine/render/particle_system.h"
#include "support/game/playtest.h"
#include "support/game/stage.h"

namespace {

using support::Stage;

class Figure : public testing::Test {
protected:
    double X() const { return game.Number("Player:x"); }
    double Y() const { return game.Number("Player:y"); }
    /// The particles of the puff or splash at that path, which stays made once it has been.
    std::vector<engine::ParticleSystem::Particle> Thrown(const std::string& path) const {
        // Asks for the node first, because the effect isn't made until it is first thrown. An
        // effect not yet made and one that has settled therefore both give an empty list.
        return game.Query(path + ":exists") == "true"
                   ? game.Get<engine::ParticleSystem>(path)->Particles()
                   : std::vector<engine::ParticleSystem::Particle>();
    }

    support::Playtest game;
};

// Every level is built to these figures.
TEST_F(Figure, JumpsAsHighAndFarAsTheGuideSays) {
    game.StartScene(Stage());
    game.Play("hold right\nhold jump\nuntil Player.IsStand == false");
    const double takeOff = X();
    double peak = Y();
    while (game.Query("Player.IsStand") == "false") {
        // Samples are 0.016 s apart, in which the figure moves 0.08 sideways at its speed of 5.
        // That is why the distance below is allowed a wider error than the height.
        game.Play("wait 0.016");
        peak = std::max(peak, Y());
    }
    // The figure stands at y -3.5, so adding 3.5 turns the peak into the height of the jump.
    EXPECT_NEAR(peak + 3.5, 2.1, 0.02);
    EXPECT_NEAR(X() - takeOff, 4.1, 0.15);
    EXPECT_NEAR(Y(), -3.5, 0.03);
    game.Play("wait 0.5\nexpect Player.IsStand == true");  // a held key is one press
}

TEST_F(Figure, MayJumpJustAfterAnEdgeButNotLater) {
    game.StartScene(Stage("[]", "- {template: Prefab/Ground, at: [-6, 2]}"));
    const std::string walkOff = R"(
        call Player:at [-4, 2.5]
        wait 0.3
        hold right
        until Player.IsStand == false
        release right
    )";
    // The late press is tried first, while the colour is still Red: 0.2 s after the edge it is
    // refused and changes nothing. After 0.08 s it still counts and turns the colour Black. The
    // wait of 1 s lets the figure land before it walks off again.
    game.Play(walkOff + "wait 0.2\ntap jump\nexpect ColorManager.colorType == Red\nwait 1");
    game.Play(walkOff + "wait 0.08\ntap jump\nexpect ColorManager.colorType == Black");
}

TEST_F(Figure, LosesNoPressAsItCrossesAnEdge) {
    game.StartScene(Stage("[]", "- {template: Prefab/Ground, at: [-6, 2]}"));
    // Moves the press along in steps of 0.04, which the figure covers in 0.008 s, so that some
    // presses fall just before the edge and some just after it. The figure is set down at y 2.5,
    // so a height above 2.6 shows that the jump was taken.
    for (float x = -3.1f; x < -2.5f; x += 0.04f) {
        SCOPED_TRACE(x);
        game.Play("call Player:at [-4, 2.5]\nwait 0.3\nhold right\nuntil Player:x > " +
                  std::to_string(x) + "\ntap jump\nrelease right\nexpect Player:y > 2.6\nwait 1.5");
    }
}

TEST_F(Figure, JumpsAtTheLandingOnlyIfTheEarlyPressIsStillHeld) {
    game.StartScene(Stage());
    // A jump lasts about 0.8 s, so a press after 0.4 s falls in the air. The first early press is
    // released at once, and the colour stays Black after the landing. The second is held: the
    // colour is Red until the figure lands, and then the waiting jump turns it Black.
    game.Play(R"(
        tap jump
        wait 0.4
        tap jump
        wait 1
        expect ColorManager.colorType == Black
        tap jump
        wait 0.4
        hold jump
        expect ColorManager.colorType == Red
        wait 0.5
        expect ColorManager.colorType == Black
    )");
}

TEST_F(Figure, WalksOverAHillBothWaysAndSlidesOffASteepOne) {
    // The first hill rises 2 over 3.46, about 30 degrees, and can be walked. The second rises 4
    // over 2, about 63 degrees, and is too steep to stand on: set down just right of its top at x
    // -8, the figure slides to its foot near x -6.
    game.StartScene(Stage("[]", R"(
- {layer: Ground, PolygonCollider: {Points: [[1, -4], [4.46, -2], [7.92, -4]]}}
- {layer: Ground, PolygonCollider: {Points: [[-10, -4], [-8, 0], [-6, -4]]}}
)"));
    game.Play(R"(
        hold right
        until Player:x > 3
        expect Player:Animator.State == WalkUphill
        until Player:x > 6.5 within 2
        expect Player:Animator.State == WalkDownhill
        until Player:x > 9 within 2
        release right
        hold left
        until Player:x < 0 within 3
        release left
        call Player:at [-7.5, 0.5]
        wait 0.1
        until Player.IsStand == true within 3
        expect Player:x > -6.3
    )");
}

TEST_F(Figure, JumpsFreeOfAWedgeBetweenSteepFaces) {
    game.StartScene(support::Stage("[]", R"(
- {layer: Ground, EdgeCollider: {Points: [[4.5, 0], [5, -1.5], [5.5, 0]]}}
)"));
    // Both faces slope by about 72 degrees. The figure hangs between them without counting as
    // standing, and the jump must be granted all the same, or it could never leave. Ending beyond
    // x 5.5 means it cleared the right rim.
    game.Play(R"(
        call Player:at [5, 0]
        wait 1.5
        expect Player.IsStand == false
        expect Player:y > -1.5
        hold right
        tap jump
        until Player.IsStand == true within 3
        expect Player:x > 5.5)");
}

TEST_F(Figure, ObeysItsControlWord) {
    game.StartScene(Stage());
    // Each bit of the word is one permission. Clearing bit 3 takes 8 from 127 and leaves 119,
    // which stops the colour from changing but not the jump. Left is still held when the controls
    // are reversed, so the figure then goes right, where the ban on going left doesn't apply.
    game.Play(R"(
        call Player.SetControlAttribute false, 3
        expect Player.controlAttribute == 119
        tap jump
        expect Player.IsStand == false
        expect ColorManager.colorType == Red
        wait 1
        call Player.CanJump false
        call Player.CanGoLeft false
        hold left
        tap jump
        expect Player.IsStand == true
        expect Player:x == 0
        call Player.ReverseControl true
        wait 0.5
        expect Player:x > 2
        expect Player.FaceLeft == false
    )");
}

TEST_F(Figure, ScriptedMovesArriveAndGiveBackWhatTheyTook) {
    game.StartScene(Stage());
    // The ban on jumping is set beforehand so that a move which simply allowed everything at its
    // end would be found out. The held right key pulls against the first move, which must not give
    // way to it.
    game.Play("call Player.CanJump false\nhold right");
    // Each move starts where the one before it ended, at 0, -3 and -6, so all of them go left.
    const std::pair<const char*, double> moves[] = {
        {"MoveXTo -3", -3}, {"JumpTo -6", -6}, {"AccelerateAutoMoveX -12, 0.5, 6", -12}};
    for (const auto& [move, target] : moves) {
        SCOPED_TRACE(move);
        game.Play(std::string("call Player.") + move + "\nwait 0.3\nrelease right");
        // Horizontal control is taken for the length of a move, so its return marks the arrival.
        game.Play("expect Player.FaceLeft == true\nuntil Player.CanHorizontalControl == true");
        EXPECT_NEAR(X(), target, 0.01);
        game.Play("expect Player.CanJump == false\nexpect Player.MoveSpeed == 5\nwait 0.2");
    }
}

TEST_F(Figure, IsBornInRealTimeAndStaysUnsteeredUntilRevived) {
    game.StartScene(Stage());
    engine::The<engine::Time>().SetScale(0);
    // With the time scale at 0 the birth still runs its 1 s. Nothing falls meanwhile, so the
    // figure hangs at y -2.3.
    game.Play("call Player.Born 1\nwait 0.9\nexpect Player.isDeath == true\nwait 0.2");
    EXPECT_NEAR(Y(), -2.3, 0.001);
    engine::The<engine::Time>().SetScale(1);
    // Once time runs again the figure drops to the ground, but the held key moves it only after
    // `Revive`.
    game.Play(R"(
        hold right
        wait 0.6
        expect Player.IsStand == true
        expect Player:SpriteRenderer.Alpha == 1
        expect Player:x == 0
        call Player.Revive
        until Player:x > 1 within 1
    )");
}

TEST_F(Figure, GoesOnMovingAsAShadow) {
    game.StartScene(Stage());
    game.Play("call Player.FadeToShadow 0.5\nwait 0.6\nexpect Player/Shadow:exists == false");
    game.Play("expect Player:SpriteRenderer.Alpha == 1\ntap jump");
    game.Play("expect Player:Animator.State == JumpStart");
}

TEST_F(Figure, RaisesDustOnLandButNotOnWater) {
    game.StartScene(Stage("[]", "- {template: Prefab/Ground, tag: Water, at: [9, 0]}"));
    game.Play("tap jump");
    EXPECT_FALSE(Thrown("Dust").empty());
    game.Play("wait 2");
    EXPECT_TRUE(Thrown("Dust").empty());
    // The puff that has settled is thrown again, where the figure lands now.
    game.Play("call Player:at [3, 0]\nuntil Player.IsStand == false\nuntil Player.IsStand == true");
    ASSERT_FALSE(Thrown("Dust").empty());
    // The particles must lie around x 3, where the figure came down, and not around x 0, where the
    // puff was first thrown.
    EXPECT_NEAR(Thrown("Dust").front().position.x, X(), 0.5);
    // The old dust needs time to settle, or it would be taken for dust raised on the water. The
    // short wait after the move lets `IsStand` drop its value from the old place.
    game.Play(R"(
        wait 2
        call Player:at [9, 2]
        wait 0.1
        until Player.IsStand == true
        tap jump
    )");
    EXPECT_TRUE(Thrown("Dust").empty());
}

// In the chapter of water, a dividing brick stands in water, and is as wet at either end of a jump.
TEST_F(Figure, SplashesOnADividingBrickOnlyInTheChapterOfWater) {
    // The scene is stored under a name because `start ... as` loads it by name and lends it the
    // level that decides the chapter.
    game.WriteAsset("Scenes/Halves.yaml",
                    Stage("[]", "- {template: Prefab/DividingBrick, at: [3, -4.5]}"));
    for (const auto& [level, isWet] : {std::pair{"Level8-1", true}, {"Level6-1", false}}) {
        SCOPED_TRACE(level);
        game.Restart();
        game.Play(std::string("start Halves as ") + level + R"(
            hold right
            until Player:x > 2.2
            wait 1
            release right
            wait 1
            expect Player.IsStand == true
            tap jump
        )");
        EXPECT_EQ(!Thrown("Splash/Left").empty(), isWet);
        EXPECT_EQ(!Thrown("Dust").empty(), !isWet);
        game.Play("until Player.IsStand == true\nwait 1.2");
        EXPECT_TRUE(Thrown("Splash/Left").empty());
        EXPECT_TRUE(Thrown("Dust").empty());
        // `IsStand` may still be true from before the move, so the script waits for the fall and
        // then for the landing.
        game.Play(
            "call Player:at [3, 0]\nuntil Player.IsStand == false\nuntil Player.IsStand == true");
        EXPECT_EQ(!Thrown("Splash/Left").empty(), isWet);
        EXPECT_EQ(!Thrown("Dust").empty(), !isWet);
        EXPECT_EQ(game.Get<world::Player>("Player")->lastStandHeavy, isWet);
    }
}

}  // namespace
