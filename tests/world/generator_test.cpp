/*
 * Checks two generators that keep a moving view filled, one with bricks and one with dots, and the
 * domino and strike scenes made from them. The fixture loads both into one scene and moves the
 * camera by hand, a step for each frame, since it is the camera's movement that drives them. The
 * tests then compare positions in the order of each generator's container, which differs: a new
 * brick takes the slot of the one it replaces, while a recycled dot goes to the back.
 */
#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "support/game/playtest.h"
#include "world/mechanics/brick_generator.h"
#include "world/mechanics/dot_generator.h"

namespace {

using engine::Node;
using engine::Ref;
using testing::AllOf;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Ge;
using testing::Le;
using testing::Pointwise;

/// A view 16 wide around x = 0, with four bricks and ten dots.
class Generators : public testing::Test {
protected:
    Generators() {
        game.StartScene(R"(
- {template: Prefab/CameraRig, name: Rig, CamerasController: {orthographicSize: 4.5}}
- {name: Floor, at: [0, -1], BoxCollider: {Size: [100, 2]}}
- name: Bricks
  layer: Ground
  BrickGenerator: {BrickPrefab: Prefab/Finale/Day, BrickNums: 4, MinWidth: 0.02, MaxWidth: 0.04,
                   BrickMoveSpeed: 2, CanMove: true, CanDynamicGenerate: true,
                   DominoBrickNum: 6, DominoMaxHeight: 2, DominoMinHeight: 1}
- name: Dots
  DotGenerator: {DotPrefab: Prefab/Finale/Thought, DotNums: 10, RemainDotNums: 4, StartPoint: -5,
                 EndPoint: 5, DotMoveSpeed: 1, CanMove: true, CanGenerate: true}
)");
        bricks = game.Get<world::BrickGenerator>("Bricks");
        dots = game.Get<world::DotGenerator>("Dots");
    }

    void Pan(float perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The camera moves before the step, so the generators see the shift in that same
            // frame.
            game.NodeAt("Rig")->Translate({perFrame, 0});
            game.GetDriver().Step();
        }
    }

    static std::vector<float> Xs(const auto& nodes) {
        std::vector<float> xs;
        for (const Ref<Node>& node : nodes) {
            xs.push_back(node->Position().x);
        }
        return xs;
    }

    void PanUntilABrickIsRecycled() {
        // The front is the oldest brick only until the first replacement, after which the ring
        // begins at slot 1. This helper is therefore meant for a freshly built scene.
        const Ref<Node> oldest = bricks->bricks.front();
        for (int i = 0; i < 100 && bricks->bricks.front() == oldest; ++i) {
            Pan(0.05f, 1);
        }
    }

    support::Playtest game;
    Ref<world::BrickGenerator> bricks;
    Ref<world::DotGenerator> dots;
};

TEST_F(Generators, BricksFillTheViewAndAreReplacedBeyondTheNewest) {
    const std::vector<float> laidOut = Xs(bricks->bricks);
    // Four bricks share a view of 16, so each has a stretch of 4 to itself and keeps a small
    // margin on both sides.
    const auto slot = [](float left) { return AllOf(Ge(left + 0.059f), Le(left + 3.941f)); };
    EXPECT_THAT(laidOut, ElementsAre(slot(-8), slot(-4), slot(0), slot(4)));

    Pan(0.009f, 5);
    EXPECT_EQ(Xs(bricks->bricks), laidOut);

    const Ref<Node> oldest = bricks->bricks.front();
    // Taken after the small pans, which moved the camera by 0.045 but no brick, so that only the
    // movement the bricks follow is counted.
    const float cameraBefore = game.NodeAt("Rig")->Position().x;
    PanUntilABrickIsRecycled();
    const float panned = game.NodeAt("Rig")->Position().x - cameraBefore;
    const std::vector<float> xs = Xs(bricks->bricks);
    EXPECT_NEAR(xs[1], laidOut[1] - 2 * panned, 1e-3f);
    // The newest brick made this frame's move of 0.1 after the new one was placed.
    EXPECT_THAT(xs[0] - xs[3] - 0.1f, AllOf(Ge(4.059f), Le(4.461f)));

    game.Play("wait 0.4");
    // The replaced brick outlives its place in the ring: it still exists after 0.4 s and is gone
    // by 0.6 s.
    EXPECT_TRUE(oldest);
    game.Play("wait 0.2");
    EXPECT_FALSE(oldest);
}

TEST_F(Generators, DominoesFallInHeightFromTheRightWhereverTheRingBegins) {
    PanUntilABrickIsRecycled();
    game.Play(R"(allow "The nums of dominoes less than bricks num"
                 call BrickGenerator.DominoBrickNum 3
                 call BrickGenerator.DominoGenerate
                 call BrickGenerator.DominoBrickNum 6
                 call BrickGenerator.DominoGenerate)");
    EXPECT_EQ(game.log.Count("The nums of dominoes"), 1);

    std::vector<float> factors;
    for (const Ref<Node>& brick : bricks->bricks) {
        factors.push_back(brick->LocalScale().y / 0.25f);
    }
    // Six heights from 2 down to 1 differ by 1 / 5 = 0.2. From right to left they belong to slot
    // 0, the newest brick, then 3, 2 and 1, and then to 4 and 5, which are added on the left to
    // make up six.
    EXPECT_THAT(factors, Pointwise(FloatNear(1e-4f), {2.0f, 1.4f, 1.6f, 1.8f, 1.2f, 1.0f}));
    const std::vector<float> xs = Xs(bricks->bricks);
    EXPECT_NEAR(xs[4], xs[1] - 3.2f, 1e-3f);
    EXPECT_NEAR(bricks->DominoFirstBrickPosX(), xs[1] - 6.4f, 1e-3f);
    EXPECT_NEAR(bricks->DominoFirstBrickHeight(), 2.56f, 1e-4f);
}

TEST_F(Generators, DotsAreRecycledOneAFrame) {
    Pan(2.5f, 1);
    // The dots start at -5 to 4 and shift by 2.5 to -7.5 to 1.5. Three are now left of -5, but
    // only the first is moved to the end point, 5, in this frame.
    EXPECT_THAT(Xs(dots->dotsQueue),
                ElementsAre(-6.5, -5.5, -4.5, -3.5, -2.5, -1.5, -0.5, 0.5, 1.5, 5));
    EXPECT_EQ(dots->GetNode().ChildCount(), 10);
}

TEST_F(Generators, DotsLineUpAndAreStruckFromTheRightUntilTheFirstBouncesAway) {
    for (const Ref<Node>& brick : bricks->bricks) {
        // One brick stays as the target at x 4. The others are moved 20 to the right, out of the
        // dots' way.
        brick->SetX(brick == bricks->bricks.back() ? 4 : brick->Position().x + 20);
    }
    game.Play(R"(call BrickGenerator.AddBricksCollision
                 call DotGenerator.DotVibrate 5
                 wait 0.3
                 call DotGenerator.StopDotVibrate
                 call DotGenerator.MoveToBrickLeft Bricks
                 wait 1)");
    EXPECT_THAT(Xs(dots->dotsQueue), Pointwise(FloatNear(0.01f), {-6.0f, -4.0f, -2.0f, 0.0f}));
    EXPECT_EQ(dots->GetNode().ChildCount(), 4);

    const auto struck = [&] {
        std::string flags;
        // One character for each dot from left to right, x once its body is simulated.
        for (const Ref<Node>& dot : dots->dotsQueue) {
            flags += dot->GetComponent<engine::RigidBody>()->Simulated ? 'x' : '-';
        }
        return flags;
    };
    dots->Strike();
    EXPECT_EQ(struck(), "---x");
    game.GetDriver().Step(2);
    EXPECT_THAT(struck(), testing::AnyOf("--xx", "-xxx"));
    game.Play("wait 0.4");
    // This dot was lined up at 0, so a position below that shows that it has been thrown back to
    // the left.
    EXPECT_LT(dots->dotsQueue.back()->Position().x, 0);
    game.Play("wait 4");
    EXPECT_EQ(dots->dotsQueue.back()->GetComponent<engine::SpriteRenderer>()->Alpha(), 0);
}

}  // namespace
