/*
 * Plays short scenes to check when bricks, rings, ledges and paddles hold the figure, how they
 * move, and what their renderers are given to draw. A coloured brick holds while its colour
 * differs from the zone's, and a jump swaps the zone, so "tap jump" often serves just to change
 * colours. Solidity is probed in the physics world or shown by where the figure comes to rest, 0.5
 * above the surface it stands on.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "support/game/playtest.h"
#include "support/game/stage.h"
#include "world/colour/color_manager.h"
#include "world/player/player.h"

namespace {

using engine::Vec2;
using support::Stage;

// Asks the physics of the game that is running, so a scene has to be started first. The probe is a
// small box and not a point: keep it clear of the borders between colours, or it may touch the
// neighbouring segment.
bool IsSolidAt(Vec2 point) {
    return !engine::The<engine::Physics>()
                .OverlapBox(point, Vec2(0.3f), world::Player::GroundLayerMask)
                .empty();
}

class Bricks : public testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so no zone colour or scene carries over.
    support::Playtest game;
};

TEST_F(Bricks, SegmentsAndArcsHoldWhereTheyStandOut) {
    game.StartScene(
        Stage("[{template: Prefab/BlackBrick, at: [0, 6], ColoredBrick: {Length: 10, "
              "PointPositions: [0.3, 0.7]}},"
              " {template: Prefab/Ring, at: [8, 0], ColoredRing: {radius: 2, redLength: 120}}]"));
    // The brick runs from x = -5 to 5, so its points at 0.3 and 0.7 lie at x = -2 and 2: black
    // outside them and red between. The samples at 2.3 and 1.7 sit just either side. The ring is
    // red at its top and black at its right and bottom.
    const Vec2 black[] = {{-4.8f, 6}, {-2.3f, 6}, {2.3f, 6}, {10, 0}, {8, -2}};
    const Vec2 red[] = {{-1.7f, 6}, {1.7f, 6}, {8, 2}};
    for (const bool zoneIsRed : {true, false}) {
        for (const Vec2 point : black) {
            // Black holds in a red zone and lets through in a black one; the red points below are
            // the reverse.
            EXPECT_EQ(IsSolidAt(point), zoneIsRed) << point.x << ", " << point.y;
        }
        for (const Vec2 point : red) {
            EXPECT_NE(IsSolidAt(point), zoneIsRed) << point.x << ", " << point.y;
        }
        game.Play("tap jump");
    }
}

TEST_F(Bricks, TheCutEndOfARingIsAFooting) {
    game.StartScene(
        support::Stage("[{template: Prefab/Ring, ColoredRing: {radius: 1.8, width: 0.35}}]"));
    // 1.975 is the ring's outer edge, the radius of 1.8 plus half the width. The figure drops onto
    // the cut at y = 0 and so rests at 0.5.
    game.Play("call Player:at [1.975, 1]\nwait 1\nexpect Player.IsStand == true");
    EXPECT_NEAR(game.Number("Player:y"), 0.5, 0.05);
}

TEST_F(Bricks, OneThatAppearsTakesUpTheColourItMissed) {
    game.StartScene(
        Stage("[{template: Prefab/RedBrick, at: [6, 0], ColoredBrick: {DisappearOnAwake: true}}]"));
    game.Play("tap jump");
    // The zone is black by now and the brick would hold, but it is still hidden. Once it appears
    // it must be solid at once, without waiting for another swap.
    EXPECT_FALSE(IsSolidAt({6, 0}));
    game.Play("call RedBrick:ColoredBrick.Appear");
    EXPECT_TRUE(IsSolidAt({6, 0}));
    game.Play("wait 1\ncall ColoredBrick.MeltDisappear 0.5\nwait 0.4");
    // A melting brick holds until its 0.5 is over: still solid at 0.4, gone at 0.6.
    EXPECT_TRUE(IsSolidAt({6, 0}));
    game.Play("wait 0.2");
    EXPECT_FALSE(IsSolidAt({6, 0}));
}

TEST_F(Bricks, OneDipsUnderALandingAndReturnsToItsPlace) {
    game.StartScene(Stage("[{template: Prefab/RedBrick, at: [2.5, -2.7]}]", "- ShakeManager:"));
    // The dip is more than 0.15, from -2.7 to below -2.85, and the figure has to count as standing
    // all through it.
    game.Play(R"(
        hold right
        tap jump
        until Player:x > 2.5
        release right
        until ShakeManager.isShaking == true within 1
        until RedBrick:y < -2.85 within 0.2
        expect Player.IsStand == true
        until ShakeManager.isShaking == false within 0.4
    )");
    // The tolerance is tight so that a brick cannot creep away from its place a little with each
    // landing.
    EXPECT_NEAR(game.Number("/ColoredPlatforms/RedBrick:y"), -2.7, 1e-4);
    EXPECT_NEAR(game.Number("Player:y"), -2, 0.01);
}

TEST_F(Bricks, APillBrickBearsASwapAndDropsOnCue) {
    game.StartScene(Stage("[{template: Prefab/PillBrick, at: [6, 0]}]"));
    // The height is compared exactly after the swap: until Drop is called, the brick must not move
    // at all.
    game.Play(R"(
        tap jump
        wait 1
        expect PillBrick:y == 0
        call ColoredPillBrick.Drop
        until PillBrick:y < -5 within 2
    )");
}

// With the camera off the origin, since the cut must not count the camera's height twice.
TEST_F(Bricks, ADividingBrickCarriesTheFigureBelowTheHorizon) {
    game.StartScene(Stage("[]", "- {template: Prefab/DividingBrick, at: [3, -4.5]}"));
    // The camera's height of 0.4 would shift the cut if it were counted twice. The figure sinks to
    // about -4, which is 0.5 above the brick's middle line, and the bound of -4.01 after the jump
    // shows that the swap did not let it fall.
    game.Play(R"(
        call CameraRig:at [0, 0.4]
        wait 0.2
        hold right
        until Player:x > 2.2
        expect Player:y > -3.2
        wait 1
        release right
        expect Player:x < 3.5
        expect Player:y < -3.99
        tap jump
        wait 1
        expect Player.IsStand == true
        expect Player:y > -4.01
        hold right
        until Player:y < -6 within 2
    )");
}

TEST_F(Bricks, ADividingBrickOpensTheVerticalBoundary) {
    game.StartScene(
        Stage("[]", R"(
- {template: Prefab/Ground, at: [-2, -4], SolidSprite: {Width: 9}}
- {template: Prefab/DividingBrick, at: [4.5, -3.3], rotation: 90, DividingBrick: {RedLength: 4}}
)",
              "{template: Prefab/Layout/Vertical, ColorManagerType5: {DividePosition: 0.2}}"));
    game.Play("hold right\nwait 2\nexpect Player.IsStand == true");
    // The figure has walked beyond the brick at 4.5 and still has footing there.
    EXPECT_NEAR(game.Number("Player:x"), 5.25, 0.03);
}

TEST_F(Bricks, ALedgeLetsAJumpThroughAndHoldsOnlyWhatClearsIt) {
    game.StartScene(Stage("[]", R"(
- {template: Prefab/Ledge, at: [0, -2.4]}
- {template: Prefab/Ledge, at: [0, 0.2]}
)"));
    // The first jump goes up through the lower ledge and lands on it, at -2.4 + 0.5 = -1.9. The
    // second does not clear the upper ledge, where the figure would stand at 0.7, so it must come
    // back to the same height.
    for (int jump = 0; jump < 2; ++jump) {
        game.Play("tap jump\nwait 1.2");
        EXPECT_NEAR(game.Number("Player:y"), -1.9, 0.01);
    }
}

TEST_F(Bricks, AFlatPaddleLetsAJumpThroughExceptAtTheHub) {
    game.StartScene(Stage("[]", R"(
- layer: Ground
  at: [0.2, -2.5]
  Paddle: {IsHorizontal: true}
  PolygonCollider: {Points: [[-2, 0.1], [-2.4, 0], [-2, -0.1], [0, -0.1], [0, 0.1]]}
)"));
    // Under the hub, at x = 0.2, the jump is stopped and the figure is back on the ground.
    game.Play("tap jump\nwait 1.2\nexpect Player:y < -3.4");
    // Further out the figure passes through and lands on the paddle's top at -2.4, which puts it
    // at about -1.9.
    game.Play("call Player:at [-1.2, -3.5]\ntap jump\nwait 1.2\nexpect Player:y > -2");
}

TEST_F(Bricks, OneFlashesOnlyTheFirstTimeItIsAsked) {
    game.StartScene(Stage("[{template: Prefab/RedBrick, at: [6, 0]}]"));
    const auto line = game.Get<engine::LineRenderer>("RedBrick");
    for (const float peak : {1.0f, 0.0f}) {
        game.Play("call ColoredBrick.Flash\nwait 0.5");
        EXPECT_NEAR(line->OwnMaterial().GetFloat("_HighLight"), peak, 0.02);
        // Lets the first flash die away, or its remains could be taken for a second one.
        game.Play("wait 2");
    }
}

TEST_F(Bricks, ThePreviewOfTheirColoursFollowsTheSegments) {
    game.StartScene(
        Stage("[{template: Prefab/BlackBrick, at: [0, 6], ColoredBrick: {Length: 10, Flip: true, "
              "PointPositions: [0.3, 0.7], GradientSharpness: 0.05}}]",
              "- {template: Prefab/DividingBrick, at: [3, -4.5], DividingBrick: {RedLength: 3, "
              "BlackLength: 1}}"));
    game.Play("call ColoredBrick.EditSetPoints\ncall DividingBrick.EditSetPoints");
    const engine::Color red = world::ColorManager::REDCOLOR;
    const engine::Color black = world::ColorManager::BLACKCOLOR;

    const auto brick = game.Get<engine::LineRenderer>("BlackBrick");
    EXPECT_EQ(brick->OwnMaterial().GetInt("_IsFlip"), 1);
    EXPECT_THAT(brick->OwnMaterial().GetFloats("_DividePoints"), testing::ElementsAre(0.3f, 0.7f));
    const engine::Gradient& shown = brick->ColorGradient;
    // The blend reaches 0.05 to each side of a point, so the samples at 0.24 and 0.36, which are
    // 0.06 from 0.3, must already be pure colours.
    const std::pair<float, engine::Color> brickColours[] = {
        {0.1f, black}, {0.24f, black}, {0.36f, red}, {0.64f, red}, {0.76f, black}, {0.9f, black}};
    for (const auto& [along, colour] : brickColours) {
        EXPECT_EQ(shown.Evaluate(along), colour) << along;
    }
    EXPECT_NE(shown.Evaluate(0.3f), red) << "blended";
    EXPECT_NE(shown.Evaluate(0.3f), black) << "blended";

    const engine::Gradient& divided =
        game.Get<engine::LineRenderer>("DividingBrick/Line")->ColorGradient;
    // One part black to three parts red puts the border at 1 / 4 = 0.25, and the samples lie 0.06
    // to either side of it.
    EXPECT_EQ(divided.Evaluate(0.19f), black);
    EXPECT_EQ(divided.Evaluate(0.31f), red);
}

}  // namespace
