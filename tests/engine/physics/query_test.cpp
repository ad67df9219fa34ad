/*
 * Checks ray casts, box casts and overlap queries against one small scene whose distances can be
 * worked out by hand, then against random outlines and extreme numbers. Casts are compared as text
 * through Summary, which shows order, count and distance at once. The later tests change colliders
 * and query them directly, or feed them odd values over many steps.
 */
#include <random>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/polygon_collider.h"
#include "physics_test.h"

namespace engine {
namespace {

using Queries = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

// Seen from the origin downwards: Zone lies around it, Hook's arm has its top at y = -2, and Line
// is at y = -6. Hook's first path also has a post from x = 2 to 3 that rises to y = -1, which
// leaves a hollow to its left; its second path is a separate triangle from y = -5 to -4.
constexpr const char* Stack = R"(
- {name: Line, at: [0, -6], layer: Ground, EdgeCollider: {Points: [[-2, 0], [0, 0], [2, 0]]}}
- {name: Zone, BoxCollider: {IsTrigger: true}}
- name: Hook
  at: [0, -3]
  layer: Ground
  PolygonCollider:
    Paths:
      - [[-1, 0], [3, 0], [3, 2], [2, 2], [2, 1], [-1, 1]]
      - [[-1, -2], [1, -2], [0, -1]]
)";

std::string Summary(const std::vector<Hit>& hits) {
    std::string text;
    for (const Hit& hit : hits) {
        // Each hit ends with a space, the last one too, so the expected strings do as well.
        text += fmt::format("{} {:.1f} ", hit.collider->GetNode().Name(), hit.distance);
    }
    return text;
}

TEST_F(Queries, CastsGiveEachColliderOnceNearestFirst) {
    app.LoadScene(Stack);
    Physics& physics = The<Physics>();
    // The direction is three long, yet Line is 6.0 away: distances are in world units, not
    // multiples of the direction. Hook's triangle also lies on this ray, but Hook is listed once,
    // at its nearest point.
    EXPECT_EQ(Summary(physics.RayCast({0, 0}, {0, -3})), "Zone 0.0 Hook 2.0 Line 6.0 ");
    // The mask drops Zone, and a reach of 5 stops short of Line at 6.
    EXPECT_EQ(Summary(physics.RayCast({0, 0}, {0, -1}, 5, LayerMask::Of(8))), "Hook 2.0 ");
    // With no direction, only what holds the starting point is hit.
    EXPECT_EQ(Summary(physics.RayCast({0, 0}, {0, 0})), "Zone 0.0 ");
    // The box reaches half a unit below its centre and out to x = 2.5, so it meets the post's top
    // at y = -1 after 0.5, and Line after 6 - 0.5 = 5.5.
    EXPECT_EQ(Summary(physics.BoxCast({0, 0}, {5, 1}, {0, -1}, 9)), "Zone 0.0 Hook 0.5 Line 5.5 ");
    EXPECT_EQ(Summary(physics.BoxCast({0, 0}, {5, 1}, {0, -1}, 0)), "Zone 0.0 ");

    const Hit fromBelow = physics.RayCast({1.5, -9}, {0, 1}).at(0);
    EXPECT_THAT(fromBelow.point, IsNear(1.5, -6, 0.01));
    // The normal faces back towards the ray, here downwards.
    EXPECT_THAT(fromBelow.normal, IsNear(0, -1, 0.001));
    EXPECT_THAT(physics.BoxCast({9, -2}, {1, 1}, {-1, 0}, 9).at(0).normal, IsNear(1, 0, 0.001));
}

TEST_F(Queries, ARowOfRaysHitsAsEachRayAlone) {
    app.LoadScene(Stack);
    Physics& physics = The<Physics>();
    // Rays that pass every end, start inside, and above the hollow, and one that is no ray at all.
    const Vec2 origins[] = {{9, 0}, {0, 0}, {1, -0.5}, {1.5, 0}, {NAN, 0}, {-1.5, -2.5}};
    for (const float distance : {Physics::Unlimited, 3.f}) {
        const auto rows = physics.RayCasts(origins, {0, -1}, distance, LayerMask::All());
        ASSERT_EQ(rows.size(), std::size(origins));
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(Summary(rows[i]), Summary(physics.RayCast(origins[i], {0, -1}, distance)))
                << i << " " << distance;
        }
        // The ray at x = 1.5 passes left of the post and meets the arm at 2; Line at 6 is beyond
        // the shorter reach.
        EXPECT_EQ(Summary(rows[3]), distance > 3 ? "Hook 2.0 Line 6.0 " : "Hook 2.0 ");
    }
}

// No step is run between a change and the query after it, so each query must bring the collider up
// to date by itself.
TEST_F(Queries, SeeChangesAtOnce) {
    app.LoadScene(Stack);
    Physics& physics = The<Physics>();
    const auto hook = app.Get<Collider>("Hook");
    EXPECT_THAT(physics.OverlapPoint({2.5, -1.5}), ElementsAre(hook));
    EXPECT_THAT(physics.OverlapBox({1, -1.5}, {1, 0.5}), IsEmpty()) << "the hook's hollow";
    EXPECT_FALSE(hook->OverlapsBox({1, -1.5}, {1, 0.5}));
    // A height of 1.2 takes the box down to y = -2.1, just into the arm whose top is at -2.
    EXPECT_TRUE(hook->OverlapsBox({1, -1.5}, {1, 1.2}));

    // Mirrored and doubled in x, the post moves from 2..3 to -6..-4.
    hook->GetNode().SetLocalScale({-2, 1});
    EXPECT_FALSE(hook->Contains({2.5, -1.5}));
    EXPECT_TRUE(hook->Contains({-5, -1.5}));

    EXPECT_FALSE(hook->IsTouching(*app.Get<Collider>("Line")));
    // Before the turn Hook ends at y = -5, one unit above Line. Turned, its stretched arm hangs
    // down to y = -9 and crosses Line.
    hook->GetNode().SetRotation(90);
    EXPECT_TRUE(hook->IsTouching(*app.Get<Collider>("Line")));

    hook->SetEnabled(false);
    EXPECT_THAT(physics.OverlapBox({0, -3}, {2, 2}), IsEmpty());
    EXPECT_FALSE(hook->OverlapsBox({0, -3}, {2, 2}));
}

TEST_F(Queries, AConcaveOutlineCoversItsInsideAndNoMore) {
    app.LoadScene("- {name: Star, PolygonCollider: {}}");
    const auto star = app.Get<PolygonCollider>("Star");
    std::mt19937 random(1);
    for (int count = 5; count < 60; ++count) {
        std::vector<Vec2> tips;
        for (int i = 0; i < count; ++i) {
            // Even and odd counts go round in opposite directions, so both windings are covered.
            const float turn = (count % 2 == 0 ? 360.f : -360.f) * i / count;
            // Tips lie between 1 and 5.95 from the centre at evenly rising angles. A ray from the
            // centre therefore leaves the outline just once, which is what lets the scaled rim
            // points below be judged inside or outside.
            tips.push_back(Rotated({1 + random() % 100 / 20.f, 0}, turn));
        }
        star->SetPoints(tips);
        for (int i = 0; i < count; ++i) {
            const Vec2 rim = Lerp(tips[i], tips[(i + 1) % count], 0.47f);
            ASSERT_TRUE(star->Contains(rim * 0.9f) && star->Contains(rim * 0.31f)) << count;
            ASSERT_FALSE(star->Contains(rim * 1.1f)) << count;
        }
    }
}

TEST_F(Queries, DegenerateNumbersNeverAbort) {
    app.LoadScene(R"(
- {name: Ground, PolygonCollider: {}, EdgeCollider: {}, BoxCollider: {}}
- {name: Body, RigidBody: {}, PolygonCollider: {}, CapsuleCollider: {}, CircleCollider: {}}
)");
    // Zero and one are listed twice to come up more often, which makes repeated points and flat
    // shapes likely.
    const float odd[] = {0, 0, 1, 1, -1, 2, 0.002f, 1e-20f, 1.003f, -3, 9e3f, 1e30f, NAN, INFINITY};
    std::mt19937 random(2);
    const auto number = [&] { return odd[random() % std::size(odd)]; };
    const auto point = [&] { return Vec2{number(), number()}; };
    const auto outline = [&] {
        // From 0 to 13 points, so outlines too short to enclose an area come up too.
        std::vector<Vec2> points(random() % 14);
        std::ranges::generate(points, point);
        return points;
    };
    const auto body = app.Get<RigidBody>("Body");
    for (int round = 0; round < 3000; ++round) {
        for (const char* name : {"Ground", "Body"}) {
            const Ref<Node> node = app.NodeAt(name);
            node->GetComponent<PolygonCollider>()->SetPoints(outline());
            node->SetLocalPosition(point());
            node->SetLocalRotation(number());
            // Every other round keeps a plain scale, so that odd outlines are also tried without
            // an odd scale on top.
            node->SetLocalScale(round % 2 == 0 ? point() : Vec2(1));
        }
        app.Get<EdgeCollider>("Ground")->SetPoints(outline());
        app.Get<BoxCollider>("Ground")->SetSize(point());
        app.Get<BoxCollider>("Ground")->SetOffset(point());
        app.Get<CircleCollider>("Body")->SetRadius(number());
        app.Get<CapsuleCollider>("Body")->SetSize(point());
        app.Get<CapsuleCollider>("Body")->SetWaist(number());
        app.Get<CapsuleCollider>("Body")->SetFootLift(number());
        body->Velocity = point();
        body->Mass = number();
        body->AddForceAt(point(), point());
        The<Physics>().RayCast(point(), point(), number());
        The<Physics>().BoxCast(point(), point(), point(), number());
        The<Physics>().OverlapBox(point(), point());
        The<Physics>().OverlapPoint(point());
        app.Step();
    }
    // A fresh scene must still give right answers after all those rounds, not merely load.
    app.LoadScene(Stack);
    EXPECT_EQ(Summary(The<Physics>().RayCast({0, -5.5}, {0, -1})), "Line 0.5 ");
}

}  // namespace
}  // namespace engine
