/*
 * Checks a two-coloured bar on a knob, and the pool, lever and controller that move its divide,
 * turn it or hide it. Start builds the scene, scripts call the pool and let time pass, and the
 * tests then read the divide through Share and ask the physics through IsSolidAt which part would
 * hold the figure. Which colour is solid depends on the figure, whose jump swaps it, so a test
 * must keep count of its jumps.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "shell/audio/audio_manager.h"
#include "support/game/playtest.h"
#include "support/game/stage.h"
#include "world/colour/color_manager.h"
#include "world/player/player.h"

namespace {

using engine::Vec2;
using world::ColorManager;

bool IsSolidAt(Vec2 point) {
    return !engine::The<engine::Physics>()
                .OverlapPoint(point, world::Player::GroundLayerMask)
                .empty();
}

class Pools : public testing::Test {
protected:
    /// A pool with more `components`, a lever, and a bar whose knob is at (0, 2).
    void Start(const std::string& components, const std::string& brickFields = "") {
        // Both strings are pasted into YAML braces, so they must be comma-separated fields:
        // "EmotionPool: {PositionIndex: 2}" gives "{template: Prefab/EmotionPool, EmotionPool:
        // {PositionIndex: 2}}".
        game.StartScene(support::Stage(
            "[{template: Prefab/EmotionBrick, at: [0, 2], EmotionBrick: {" + brickFields + "}}]",
            "- {template: Prefab/PoolSwitch, at: [0, -4]}\n"
            "- {template: Prefab/EmotionPool, " +
                components + "}"));
        game.Play("wait 0.1");
    }

    // The part of the bar's length that lies left of the knob. With a length of 10 and the knob at
    // x 0, a share of 0.3 puts the ends at -3 and 7.
    double Share() const { return game.Number("EmotionBrick.DividePosition"); }

    support::Playtest game;
};

TEST_F(Pools, ABarLiesOnBothSidesOfItsKnob) {
    Start("EmotionPool: {DividePositions: [0.3, 1]}",
          "ColliderMixer: true, ColliderMixerInsertLength: 2");
    const auto line = game.Get<engine::LineRenderer>("EmotionBrick");
    EXPECT_FLOAT_EQ(line->Points.front().x, -3);
    EXPECT_FLOAT_EQ(line->Points.back().x, 7);
    std::vector<float> xs;
    for (const Vec2 point : game.Get<engine::PolygonCollider>("Black")->Points()) {
        xs.push_back(point.x);
    }
    // The outline has a point every 2 units, counted from where each edge begins: out from the
    // knob at 0, 2, 4, 6 to the end at 7, then back from 7 at 5, 3 and 1.
    EXPECT_THAT(xs, testing::Pointwise(testing::FloatEq(), {0, 0, 2, 4, 6, 7, 7, 5, 3, 1}));
    EXPECT_TRUE(IsSolidAt({6.9f, 2}));
    EXPECT_FALSE(IsSolidAt({-2.9f, 2}));
    game.Play("tap jump");
    EXPECT_FALSE(IsSolidAt({6.9f, 2}));
    EXPECT_TRUE(IsSolidAt({-2.9f, 2}));
    EXPECT_FALSE(IsSolidAt({-3.1f, 2}));
}

TEST_F(Pools, TheLeverWalksThePresetsToAndFroAndShowsWhatWillGrow) {
    Start("EmotionPool: {PositionIndex: 2}");
    const auto drop = game.Get<engine::SpriteRenderer>("Drop");
    bool wasShrinking = true;
    // The walk starts at the last preset, 0.8, and turns round at 0.2. willShrink tells which way
    // the next pull will go, and the drop shows it beforehand: at 0.2 the share can only grow, so
    // the drop is red. The sound of a pull therefore belongs to the direction foretold by the row
    // before, kept in wasShrinking.
    for (const auto& [share, willShrink] :
         {std::pair{0.5, true}, {0.2, false}, {0.5, false}, {0.8, true}}) {
        game.Play("tap operate");
        EXPECT_TRUE(shell::AudioManager::Instance->IsPlaying(wasShrinking ? "EmotionPool_Black"
                                                                          : "EmotionPool_Red"));
        game.Play("wait 1.6");
        EXPECT_NEAR(Share(), share, 1e-5);
        EXPECT_EQ(drop->GetColor(), willShrink ? ColorManager::BLACKCOLOR : ColorManager::REDCOLOR);
        wasShrinking = willShrink;
    }
}

TEST_F(Pools, ARefusedTurnStillCountsInTheCycle) {
    Start("EmotionPool: {}");
    // The second call comes 0.5 s into a turn of 1 s and is refused. The third comes after 1.1 s,
    // when the first turn is over.
    game.Play(R"(
        call EmotionPool.RotateCycle 1
        wait 0.5
        tap jump
        call EmotionPool.RotateCycle 1
        wait 0.6
        call EmotionPool.RotateCycle 1
        wait 1.1
    )");
    EXPECT_NEAR(game.NodeAt("EmotionBrick")->Rotation(), 180, 1e-3);
    EXPECT_NEAR(game.NodeAt("EmotionPool")->Rotation(), 180, 1e-3);
}

TEST_F(Pools, AHiddenOneTakesTheZonesColourAndComesBackAsItWas) {
    Start("EmotionPool: {DisappearOnAwake: true}");
    EXPECT_EQ(Share(), 1);
    game.Play("tap jump");
    EXPECT_EQ(Share(), 0);
    // Appearing takes between 0.6 and 1.1 s to become solid. At a share of 0.2 the bar reaches
    // from -2 to 8, so -1.5 lies in its left part, which the one jump has made solid.
    game.Play("call EmotionPool.Disappear\ncall EmotionPool.Appear\nwait 0.6");
    EXPECT_FALSE(IsSolidAt({0, 2}));
    game.Play("wait 0.5");
    EXPECT_TRUE(IsSolidAt({-1.5f, 2}));
    EXPECT_NEAR(Share(), 0.2, 1e-5);

    // Hidden again before it held, it must not turn solid unseen.
    game.Play("call EmotionPool.Disappear\ncall EmotionPool.Appear\nwait 0.3");
    // The wait of 1 s runs past the moment when the interrupted appearance would have turned
    // solid.
    game.Play("call EmotionPool.Disappear\nwait 1");
    EXPECT_FALSE(IsSolidAt({0, 2}));
}

TEST_F(Pools, ABareKnobShrugsTheFigureOff) {
    Start("EmotionPool: {DividePositions: [0.5, 1]}");
    // At a share of 0.5 the figure comes to rest on top. The move to 1 leaves only the left part,
    // which is not solid without a jump, so the knob is bare and the figure drops past the bar. It
    // is parked at x 8 meanwhile to keep it off the knob.
    game.Play(R"(
        call Player:at [-0.05, 4]
        wait 1
        expect Player:y > 2.6
        expect Player.CanControl == true
        call Player:at [8, -3.5]
        call EmotionPool.MoveCycle
        wait 1.1
        call Player:at [-0.05, 4]
        until Player.CanControl == false within 1
        wait 0.45
        expect Player.CanControl == false
        expect Player:x < -0.3
        expect Player:y < 2
        until Player.CanControl == true within 0.1
    )");
}

// Whether a landing makes a collision depends on where the last step of the fall ends.
TEST_F(Pools, ATurnedKnobShrugsOffAFallFromAnyHeight) {
    Start("EmotionPool: {DividePositions: [0.5, 1]}");
    game.Play("call EmotionPool.Rotate 1\nwait 1.1");
    for (float height = 3; height < 7; height += 0.25f) {
        SCOPED_TRACE(height);
        game.Play("call Player:at [0.05, " + std::to_string(height) + R"(]
            until Player.CanControl == false within 1
            until Player.CanControl == true within 0.6
            expect Player:x > 0.3
            until Player:y < -3.4 within 1)");
    }
}

TEST_F(Pools, AWaveRunsRoundThePresetsAndEnds) {
    Start("EmotionPool: {PositionIndex: 1}");
    game.Play("call EmotionPool.FrequentlyWave 3\nwait 0.7");
    EXPECT_NEAR(Share(), 0.5, 1e-5);
    game.Play("wait 0.8");
    EXPECT_NEAR(Share(), 0.8, 1e-5);
    game.Play("wait 5");
    EXPECT_NEAR(Share(), 0.2, 1e-5);
}

TEST_F(Pools, TheTideAlternatesPausesAndStops) {
    // Share 1 holds from about 2 to 3 s, and 0.5 is crossed near 4 s. The pause of 3 s moves the
    // arrival at 0 to about 8 s, and the way back begins near 9. Stop comes during that way back
    // and lets it finish. The last wait is long enough that a tide still running would have left 1
    // again.
    Start("EmotionPoolController: {emotionPool: ., x1: 1, x2: 0, duration: 2, waitTime: 1}");
    game.Play("wait 2.4");
    EXPECT_EQ(Share(), 1);
    game.Play("until EmotionPool.DividePosition < 0.5 within 1.6");
    game.Play("call EmotionPoolController.Pause 3\nwait 2.9");
    EXPECT_NEAR(Share(), 0.5, 0.02);
    game.Play("wait 1.6");
    EXPECT_EQ(Share(), 0);
    game.Play("wait 1\ncall EmotionPoolController.Stop\nwait 9");
    EXPECT_EQ(Share(), 1);
}

TEST(PoolData, ThatBreaksTheListIsReportedByNameAndTheLeverHarmsNothing) {
    for (const char* fields : {"DividePositions: [0.5]", "PositionIndex: 3", "PositionIndex: -1"}) {
        SCOPED_TRACE(fields);
        support::Playtest game;
        game.Play("allow DividePositions");
        game.StartScene(support::Stage(
            "[{template: Prefab/EmotionBrick, at: [0, 2]}]",
            "- {template: Prefab/EmotionPool, EmotionPool: {" + std::string(fields) + "}}"));
        game.Play(
            "wait 0.1\ncall EmotionPool.MoveCycle\ncall EmotionPool.FrequentlyWave 2\nwait 3");
        // Exactly one error may be logged, so the calls made after loading must add none.
        EXPECT_THAT(game.log.TakeErrors(),
                    testing::ElementsAre(testing::HasSubstr("/EmotionPool")));
    }
}

// A bar all of one colour has an empty part, which must neither hold nor break the physics.
TEST_F(Pools, ABarOfOneColourHoldsOnlyWhereItIs) {
    Start("EmotionPool: {DividePositions: [0, 1]}",
          "ColliderMixer: true, ColliderMixerInsertLength: 2");
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(IsSolidAt({0, 2})) << "the knob";
        EXPECT_TRUE(IsSolidAt({side * 9.9f, 2}));
        EXPECT_FALSE(IsSolidAt({side * -0.5f, 2}));
        // The jump swaps the solid colour and the move swaps the side, so the bar holds again, now
        // on the left.
        game.Play("tap jump\nuntil Player.IsStand == true\ncall EmotionPool.MoveCycle\nwait 1.1");
    }
}

TEST_F(Pools, ABarOfNoLengthIsAKnobAlone) {
    Start("EmotionPool: {DividePositions: [0, 1]}", "Length: 0");
    game.Play("call EmotionPool.MoveCycle\nwait 1.1\ncall Player:at [0, 4]\nwait 1");
    EXPECT_TRUE(IsSolidAt({0, 2}));
    EXPECT_FALSE(IsSolidAt({0.3f, 2}));
}

TEST_F(Pools, TheMoonFollowsTheFigureOnlyForwards) {
    game.StartScene(support::Stage("[]", R"(
- name: Moon
  SpriteRenderer: {Material: Material/EmotionPool}
  EmotionPoolRotateWithPlayer: {Width: 20, StartOffset: 10, EndOffset: 2, RightPosX: 6, LeftPosX: -6,
                                InitPosY: 1, YCurve: [[0, 0], [1, 4]], ChangeCurve: [[0, 0], [1, 1]]}
)"));
    // The figure at 4 is halfway between 0 (-10 + 10) and 8 (10 - 2), which puts the moon halfway
    // from 6 to -6 and at a height of 1 + 2. Neither stepping back to 1 nor passing the end at 9
    // may move it.
    for (const char* figure : {"[4, -3.5]", "[1, -3.5]", "[9, -3.5]"}) {
        game.Play(std::string("call Player:at ") + figure + "\nwait 0.1");
        EXPECT_NEAR(game.Number("Moon:x"), 0, 0.01) << figure;
        EXPECT_NEAR(game.Number("Moon:y"), 3, 0.01) << figure;
    }
}

}  // namespace
