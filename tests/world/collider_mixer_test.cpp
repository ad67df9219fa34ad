/*
 * Checks how one collider is cut out of another: the mixer's shape is laid over a rectangular
 * target, and the target's outline afterwards is compared corner by corner. CutAt does the laying
 * and reading for the fixture's tests, and the last test calls the segment intersection directly.
 * Calls to CutAt within one test share a scene, so each also shows what the previous cut left
 * behind.
 */
#include "world/mechanics/collider_mixer.h"

#include <gmock/gmock.h>

#include "engine/physics/polygon_collider.h"
#include "support/game/playtest.h"
#include "support/game/stage.h"

namespace {

using engine::Vec2;
using world::ColliderMixer;
using Outline = std::vector<Vec2>;

// Used with Pointwise, which passes a pair of computed and expected corner. Around x = 90 floats
// are too coarse for exact equality.
MATCHER(IsAt, "") {
    return glm::distance(std::get<0>(arg), std::get<1>(arg)) < 1e-3f;
}

/// A target of 8 by 4 far along a level, and a square of 2 that cuts it. The square has a corner in
/// the middle of each upright side, too.
class Mixer : public testing::Test {
protected:
    Mixer() {
        game.StartScene(support::Stage("[]", R"(
- name: Target
  at: [90, 3]
  layer: Ground
  PolygonCollider: {Points: [[-4, 2], [-4, -2], [4, -2], [4, 2]]}
- name: Shape
  RigidBody:
  PolygonCollider: {IsTrigger: true, Points: [[-1, -1], [1, -1], [1, 0], [1, 1], [-1, 1], [-1, 0]]}
  ColliderMixer: {colliderOther: Target, TargetSetLayer: true}
)"));
    }

    // The place is relative to the target's centre, as the outline is, so both can be read in the
    // same coordinates. At {0, -2.5} the square covers x -1 to 1 and y -3.5 to -1.5 and bites half
    // a unit into the lower edge at -2.
    Outline CutAt(Vec2 place, Vec2 scale = Vec2(1)) {
        game.NodeAt("Shape")->SetPosition(Vec2(90, 3) + place);
        game.NodeAt("Shape")->SetLocalScale(scale);
        game.Play("wait 0.05");
        return game.Get<engine::PolygonCollider>("Target")->Points();
    }

    support::Playtest game;
};

TEST_F(Mixer, CutsNotchesCornersAndEndsAfreshEachTime) {
    // Pointwise compares in order, so the starting corner and the direction matter too. The corner
    // {3, 0} of the end cut comes from the extra corner in the square's side. The last case
    // follows a cut and still expects all four corners, so cuts must not add up.
    const struct {
        const char* what;
        Vec2 place;
        Vec2 scale;
        Outline left;
    } cases[] = {
        {"a notch",
         {0, -2.5f},
         {1, 1},
         {{4, 2}, {4, -2}, {1, -2}, {1, -1.5f}, {-1, -1.5f}, {-1, -2}, {-4, -2}, {-4, 2}}},
        {"a corner",
         {4, -2.5f},
         {1, 1},
         {{4, 2}, {4, -1.5f}, {3, -1.5f}, {3, -2}, {-4, -2}, {-4, 2}}},
        {"an end", {4, 0}, {1, 3}, {{-4, -2}, {-4, 2}, {3, 2}, {3, 0}, {3, -2}}},
        {"wholly inside", {0, 0}, {1, 1}, {{4, 2}, {4, -2}, {-4, -2}, {-4, 2}}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(CutAt(c.place, c.scale), testing::Pointwise(IsAt(), c.left)) << c.what;
    }
}

TEST_F(Mixer, KeepsTheLastCutWhenItCannotCutAndWhenItLeaves) {
    const Outline notched = CutAt({0, -2.5f});
    EXPECT_EQ(game.NodeAt("Target")->Tag(), "ColoredBrick");
    // Scaled to 6 high, the shape would split the 4 high target into two pieces, which a single
    // outline cannot describe.
    EXPECT_EQ(CutAt({0, 0}, {1, 3}), notched) << "right through";
    EXPECT_EQ(CutAt({20, 0}), notched);
    EXPECT_EQ(game.NodeAt("Target")->Tag(), "Untagged");
}

TEST(MixerSegments, MeetAtAnEndButNotBeyondItOrWhenParallel) {
    EXPECT_EQ(ColliderMixer::IntersectionPoint({0, 0}, {2, 2}, {2, 2}, {5, 0}), Vec2(2, 2));
    // The second line crosses the diagonal at (2.05, 2.05), just past its end at (2, 2).
    EXPECT_FALSE(ColliderMixer::IntersectionPoint({0, 0}, {2, 2}, {0, 4.1f}, {4.1f, 0}));
    EXPECT_FALSE(ColliderMixer::IntersectionPoint({0, 0}, {2, 0}, {1, 0}, {3, 0}));
}

}  // namespace
