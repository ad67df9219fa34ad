/*
 * Checks ground whose shape follows the figure or a timer: a round, a well, a jail and a row of
 * bricks. The first test covers `MapTool::Map`, which turns a position in one range into a value
 * in another. The other scenes are written out whole and hold a component with just the nodes it
 * refers to. They move a node or call the component, let some frames pass, and compare scales,
 * positions and material values with numbers worked out from the fields.
 */
#include <gmock/gmock.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/edge_collider.h"
#include "engine/render/sprite_renderer.h"
#include "support/game/playtest.h"
#include "world/mechanics/map_tool.h"

namespace {

using namespace engine;

TEST(MapTool, NarrowsItsRangeByTheOffsetsAndKeepsToItsEnds) {
    using world::MapTool;
    // 2 lies a fifth of the way from 0 to 10. The last argument turns the result round, so the
    // same input gives 1 - 0.2 = 0.8 in the next line.
    EXPECT_FLOAT_EQ(MapTool::Map(2, 0, 10, 0, 1, 0, 0, false), 0.2f);
    EXPECT_FLOAT_EQ(MapTool::Map(2, 0, 10, 0, 1, 0, 0, true), 0.8f);
    // Offsets of 1 at both ends narrow the range to 1 to 9, so 3 gives (3 - 1) / 8 = 0.25.
    EXPECT_FLOAT_EQ(MapTool::Map(3, 0, 10, 0, 1, 1, 1, false), 0.25f);
    EXPECT_FLOAT_EQ(MapTool::Map(12, 0, 10, 0, 1, 0, 0, false), 1);
    EXPECT_FLOAT_EQ(MapTool::Map(-1, 0, 10, 4, 6, 0, 0, false), 4);
    // A range with no width has no middle.
    EXPECT_FLOAT_EQ(MapTool::Map(5, 5, 5, 0, 1, 0, 0, false), 0);
    // Past a range without width the result is the far end, while on it the result is the near
    // end.
    EXPECT_FLOAT_EQ(MapTool::Map(6, 5, 5, 0, 1, 0, 0, false), 1);
}

/// Each scene's "Player" is a bare node, which stays where it is put.
class ShapedGrounds : public testing::Test {
protected:
    void MoveTo(Vec2 position) {
        game.NodeAt("Player")->SetPosition(position);
        // The components follow the figure as the game runs, so a few frames must pass before
        // their values are read.
        game.Play("wait 0.05");
    }

    support::Playtest game;
};

TEST_F(ShapedGrounds, RoundTurnsWithTheWalkAndHardlyShrinksOnTheWayBack) {
    game.StartScene(R"(
- {name: Player, at: [-11, 0]}
- name: Round
  SpriteRenderer: {Sprite: Sprite/Square, Size: [20, 10], Material: Material/StrangeDoor/Round}
  EdgeCollider:
  RotateGround:
    {BoundaryPointX: -5, AirWallTransform: Wall, StartOffsets: [1, 0, 0], EndOffsets: [0, 1, 0],
     SlowRotateCurve: [[0, 0], [1, 1]], FastRotateCurve: [[0, 0], [1, 1]]}
  children: [{name: Wall}]
)");
    // Moves the figure first and then reads the value, so the order of the checks below is the
    // path that it walks.
    const auto valueAt = [&](float x, const char* name) {
        MoveTo({x, 0});
        return game.Get<SpriteRenderer>("Round")->OwnMaterial().GetFloat(name);
    };
    EXPECT_NEAR(valueAt(-7, "_RotateAngle"), 157.5, 0.01);
    // Going back from -7 to -11 must not turn the round back.
    EXPECT_NEAR(valueAt(-11, "_RotateAngle"), 157.5, 0.01);
    game.Play("call RotateGround.SwitchMode 1");
    EXPECT_NEAR(valueAt(-3, "_RotateAngle"), 22.5, 0.01);

    game.Play("expect Wall:active == false\ncall RotateGround.SwitchMode 2");
    EXPECT_NEAR(game.Get<EdgeCollider>("Round")->Points().at(1).y, -2, 1e-4);
    EXPECT_NEAR(valueAt(10, "_StretchAmount"), 0.8, 1e-4);
    EXPECT_NEAR(game.Number("Wall:x"), -11.1, 1e-3);
    // On the way back the amount falls by a tenth at most, from 0.8 to 0.72, and x 5 gives no less
    // than x 9.
    EXPECT_NEAR(valueAt(9, "_StretchAmount"), 0.72, 1e-4);
    EXPECT_NEAR(valueAt(5, "_StretchAmount"), 0.72, 1e-4);

    // The switch has no behaviour for mode 7. At x 10 the amount was 0.8 in mode 2, and now it
    // stays at 0.72 because nothing follows the walk.
    game.Play("call RotateGround.SwitchMode 7");
    EXPECT_NEAR(valueAt(10, "_StretchAmount"), 0.72, 1e-4);
}

TEST_F(ShapedGrounds, WellNarrowsWithTheClimbAlsoWithoutPills) {
    game.StartScene(R"(
- {name: Player}
- name: Well
  WellShrink:
    {WellLeft: Left, WellRight: Right, WellBottom: Bottom, PlayerTransform: /Player,
     WellHeight: 10, StartOffset: 2, IsMapWithPlayer: true}
  children:
    - {name: Left, at: [-5, 0], SpriteRenderer: &wall {Sprite: Sprite/Square, Size: [2, 2]}}
    - {name: Right, at: [5, 0], SpriteRenderer: *wall}
    - {name: Bottom, at: [0, -1], SpriteRenderer: *wall}
)");
    // The climb counts from `StartOffset` 2 to `WellHeight` 10. Height 6 is halfway, so the walls
    // stand halfway between 5 and 1, at 3. At 1 the walls, which are 2 wide, meet in the middle,
    // and going higher moves them no further. The last height shows that the well opens again.
    for (const auto& [height, wallX] : {std::pair{2, 5}, {6, 3}, {20, 1}, {0, 5}}) {
        MoveTo({0, height});
        EXPECT_NEAR(game.Number("Right:x"), wallX, 1e-4) << height;
        EXPECT_NEAR(game.Number("Left:x"), -wallX, 1e-4) << height;
    }
}

TEST_F(ShapedGrounds, JailGrowsIsPulledAwayAndChangesItsBoxForTheRound) {
    game.StartScene(R"(
- {name: Target, at: [6, 2]}
- name: Jail
  JailExpand:
    {ExpandScale: 3, ExpandTime: 1, PullDuration: 1, TargetSize: 0.5, baseScale: [2, 1],
     ColliderTargetSizeY: 5, JailCollider: Box, RoundCollider: Round}
  children:
    - {name: Mask}
    - {name: Box, BoxCollider: {Size: [2, 1]}}
    - {name: Round, active: false, EdgeCollider: {}}
)");
    const Ref<Node> jail = game.NodeAt("Jail");
    game.Play("call JailExpand.Expand\ncall JailExpand.SetMaskScale 2\nwait 1.1");
    EXPECT_EQ(jail->LocalScale(), Vec2(3));
    // The mask's scale is `baseScale` times the factor: (2, 1) * 2 = (4, 2).
    EXPECT_EQ(game.NodeAt("Mask")->LocalScale(), Vec2(4, 2));

    game.Play("call JailExpand.PullToTransform Target\nwait 0.6");
    EXPECT_GT(jail->Position().x, 6) << "it overshoots";
    game.Play("wait 0.5");
    EXPECT_EQ(jail->Position(), Vec2(6, 2));
    EXPECT_EQ(jail->LocalScale(), Vec2(0.5f));

    const Ref<BoxCollider> box = game.Get<BoxCollider>("Box");
    // At 0.9 s the box is already within 0.1 of its height of 5, where even growth from 1 would
    // give 4.6, so it slows towards the end. The round may take over from the box only after the
    // full second.
    game.Play("call JailExpand.ColliderExpand 1\nwait 0.9\nexpect Round:active == false");
    EXPECT_NEAR(box->Size().y, 5, 0.1);
    game.Play("wait 0.2\nexpect Box:active == false\nexpect Round:active == true");
}

TEST_F(ShapedGrounds, BricksGlideOntoTheWaveAndOnlyTheMiddleOnesAreSolid) {
    game.StartScene(R"(
- name: Row
  PuzzleBricks:
    {BlackBricks: [A, B, C], RedBricks: [Gap], Width: 1, Gap: 0.5, PositionOffset: 2.8,
     Speed: 0.5, Frequency: 0.5, AmplitudeOffset: 1, Amplitude: 2,
     animationCurve: {Keys: [[0, 0, 0], [1, 1, 0]], Wrap: PingPong}}
  children:
    - {template: Prefab/StrangeDoor/WaveBrick, name: A}
    - {template: Prefab/StrangeDoor/WaveBrick, name: B}
    - {template: Prefab/StrangeDoor/WaveBrick, name: C}
    - {template: Prefab/StrangeDoor/GapBrick, name: Gap}
)");
    game.Play(R"(call PuzzleBricks.SetBricks
                 wait 0.05
                 expect B:BoxCollider.enabled == true
                 expect C:BoxCollider.enabled == false
                 call PuzzleBricks.Active true)");
    EXPECT_NEAR(game.Number("A:x"), 1.3, 1e-4);
    // The gap brick touches A: half of `Width` and half of `Gap` are 0.5 + 0.25 = 0.75, which
    // added to 1.3 gives 2.05.
    EXPECT_NEAR(game.Number("Gap:x"), 2.05, 1e-4);

    const Ref<Node> brick = game.NodeAt("A");
    float lowest = 2;
    float highest = 2;
    // 330 steps of 0.02 s are 6.6 s, long enough for the height to reach both ends of the wave.
    for (int step = 0; step < 330; ++step) {
        const float before = brick->LocalScale().y;
        game.Play("wait 0.02");
        // The first steps take the brick from its resting height onto the wave, where a sudden
        // change would show as a jump of more than 0.1. The assertion ends the test there, so one
        // jolt isn't reported again and again.
        ASSERT_NEAR(brick->LocalScale().y, before, 0.1) << "a jolt in step " << step;
        lowest = std::min(lowest, before);
        highest = std::max(highest, before);
    }
    // The wave runs from `AmplitudeOffset` 1 up by `Amplitude` 2, to 3.
    EXPECT_NEAR(lowest, 1, 0.01);
    EXPECT_NEAR(highest, 3, 0.01);

    game.Play("call PuzzleBricks.ExpendY 1\nwait 1.1");
    // Wherever the wave had left them, bricks and gaps end at the same height, and each keeps its
    // own width.
    EXPECT_EQ(brick->LocalScale(), Vec2(1, 8.5f));
    EXPECT_EQ(game.NodeAt("Gap")->LocalScale(), Vec2(0.5f, 8.5f));
}

}  // namespace
