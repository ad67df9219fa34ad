/*
 * Runs small scenes of bodies, colliders and moving ground and checks where things come to rest.
 * Scenes are written as YAML, changed through nodes, tweens or hooks that run in a frame or a
 * step, and advanced by whole steps or by seconds. Many of them share one upright figure without
 * gravity, so whatever moves it is the ground, a wall or the test itself. The last test needs no
 * fixture, as it builds a new app for each of its two runs.
 */
#include "engine/animation/tweens.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/scene/template.h"
#include "physics_test.h"

namespace engine {
namespace {

using Bodies = PhysicsTest;

// The capsule is 0.5 wide and 0.98 high with its centre 0.01 above the node, so it reaches from
// 0.48 below the node to 0.5 above it, and 0.25 to each side. The resting places expected below
// follow from these numbers.
constexpr const char* Figure = R"(
- name: Figure
  at: [0, 0.5]
  RigidBody: {GravityScale: 0, FreezeRotation: true, Continuous: true, IgnoreWallSeams: true}
  CapsuleCollider: {Size: [0.5, 0.98], Offset: [0, 0.01], Waist: 0.8, Friction: 0}
)";

const std::string FigureOnPlatform =
    std::string(Figure) + "- {name: Platform, BoxCollider: {Size: [8, 1], Offset: [0, -0.5]}}\n";

TEST_F(Bodies, FollowTheirSettings) {
    app.LoadScene(R"(
- {name: Falling, RigidBody: {GravityScale: 0.2}}
- {name: Frozen, RigidBody: {Velocity: [3, 0], FreezeX: true, Simulated: false}}
- {name: Gliding, RigidBody: {Kind: Kinematic, Velocity: [3, 0]}}
- {name: Pushed, at: [0, 9], RigidBody: {Mass: 2, GravityScale: 0, AngularDrag: 0}, BoxCollider: {}}
)");
    const auto pushed = app.Get<RigidBody>("Pushed");
    // The force acts for a single step, not for the whole second: 100 for 0.02 s on a mass of 2
    // gives a velocity of 1. It is applied 0.5 above the centre, which makes a torque of -50, and
    // -50 * 0.02 / (1 / 3) is a spin of -3 radians a second.
    pushed->AddForceAt({100, 0}, {0, 9.5});
    app.Run(1);
    EXPECT_THAT(PositionOf("Falling"), IsNear(0, -2.55, 0.11));
    EXPECT_THAT(PositionOf("Gliding"), IsNear(3, 0, 0.07));
    EXPECT_THAT(PositionOf("Frozen"), IsNear(0, 0, 0));
    EXPECT_THAT(pushed->Velocity, IsNear(1, 0, 0.001));
    EXPECT_NEAR(pushed->AngularVelocity, Degrees(-3), 0.1);  // the inertia is 2 / 6

    // Once simulated, the body falls, but its velocity of 3 along x must still have no effect.
    app.Get<RigidBody>("Frozen")->Simulated = true;
    app.Run(1);
    EXPECT_EQ(PositionOf("Frozen").x, 0);
    EXPECT_LT(PositionOf("Frozen").y, -12);
}

TEST_F(Bodies, AnEdgeStopsAFastBodyFromEitherSide) {
    app.LoadScene(std::string(Figure) + "- {EdgeCollider: {Points: [[-5, 0], [5, 0]]}}");
    // At a speed of 90 the figure covers 1.8 in a step of 0.02 s, more than its own height, so
    // testing only the places where steps end could miss the line. It stops at about 0.48 when it
    // comes from above and at -0.5 from below, both within the tolerance.
    for (const float side : {1, -1}) {
        app.NodeAt("Figure")->SetY(3 * side);
        app.Get<RigidBody>("Figure")->Velocity = {0, -90 * side};
        app.Run(0.5);
        EXPECT_THAT(PositionOf("Figure"), IsNear(0, 0.5 * side, 0.03));
    }
}

// The ways include ground that sinks. Without gravity the figure would be left in the air there,
// so it has to be carried down as well as along.
TEST_F(Bodies, MovingGroundCarriesItsRiderOnStepsAndOnFrames) {
    for (const bool onSteps : {true, false}) {
        for (const Vec2 way : {Vec2(6, 0), Vec2(-3, 4), Vec2(2, -5)}) {
            app.LoadScene(FigureOnPlatform);
            app.Step(2);
            const Tween move = TweenPosition(app.NodeAt("Platform"), way, 1);
            if (onSteps) {
                move.OnPhysicsSteps();
            }
            app.Run(1.2);
            EXPECT_THAT(PositionOf("Figure"), IsNear(way.x, way.y + 0.5, 0.02));
            // Being carried must not leave the rider with a velocity of its own, or it would slide
            // on when the ground stops.
            EXPECT_THAT(app.Get<RigidBody>("Figure")->Velocity, IsNear(0, 0, 0.01));
        }
    }
}

TEST_F(Bodies, TurningGroundCarriesItsRider) {
    app.LoadScene(FigureOnPlatform);
    app.NodeAt("Figure")->SetX(3);
    FeelerOn("Platform").inFrame = [&] {
        const Ref<Node> platform = app.NodeAt("Platform");
        // The platform turns by half a degree a frame and stops at -20 degrees, which takes 40
        // frames.
        platform->SetLocalRotation(std::max(platform->LocalRotation() - 0.5f, -20.f));
    };
    app.Run(1);
    // The figure stays upright, so its foot is 0.5 straight below the node in world space. Seen
    // from the platform, that point should still be at x = 3.
    EXPECT_THAT(app.NodeAt("Platform")->ToLocal(PositionOf("Figure") - Vec2(0, 0.5)),
                IsNear(3, 0, 0.1));
}

TEST_F(Bodies, ARiderIsNotCarriedThroughAWallNorTwiceNorByGroundPutElsewhere) {
    app.LoadScene(FigureOnPlatform + "- {EdgeCollider: {Points: [[1, 0.1], [1, 3]]}}");
    app.Step(2);
    TweenX(app.NodeAt("Platform"), 3, 0.5);
    app.Run(1);
    // The wall at x = 1 stops the figure, whose half width is 0.25, while the platform goes on to
    // 3.
    EXPECT_THAT(PositionOf("Figure"), IsNear(0.75, 0.5, 0.03));

    app.NodeAt("Figure")->SetParentKeepingPlace(app.NodeAt("Platform"));
    TweenX(app.NodeAt("Platform"), 0, 0.5);
    app.Run(1);
    // The figure is now a child of the platform, 2.25 to its left. Going back to 0 takes it to
    // -2.25; if it were also carried as a rider, it would be moved by another 3.
    EXPECT_THAT(PositionOf("Figure"), IsNear(-2.25, 0.5, 0.03));

    app.NodeAt("Figure")->SetParentKeepingPlace(nullptr);
    app.Step(2);
    // Setting the position is a jump and not a motion, so the rider stays. The platform is 8 wide
    // and still lies under it.
    app.NodeAt("Platform")->SetX(-4);
    app.Step(2);
    EXPECT_THAT(PositionOf("Figure"), IsNear(-2.25, 0.5, 0.03));
}

TEST_F(Bodies, GroundMovedFarFromEveryBodyIsMetWhereItIsNowAndNotWhereItWas) {
    // The figure falls once from rest and once at high speed, so that the ledge has to be found in
    // its new place by slow and by fast bodies.
    for (const float speed : {0.f, -90.f}) {
        app.LoadScene(std::string(Figure) +
                      "- {name: Ledge, at: [40, 0], EdgeCollider: {Points: [[-5, 0], [5, 0]]}}");
        app.NodeAt("Figure")->SetY(20);
        app.Step(2);
        TweenX(app.NodeAt("Ledge"), 0, 0.5);
        app.Run(0.6);
        const auto figure = app.Get<RigidBody>("Figure");
        // Gravity is switched on only now, after the ledge has arrived, so nothing was near it
        // while it moved.
        figure->GravityScale = 1;
        figure->Velocity = {0, speed};
        app.Run(2);
        EXPECT_THAT(PositionOf("Figure"), IsNear(0, 0.5, 0.03)) << speed;

        app.NodeAt("Ledge")->SetX(40);
        app.Run(0.5);
        EXPECT_LT(PositionOf("Figure").y, -1) << speed;
    }
}

TEST_F(Bodies, ALongOutlineThatMovedIsMetWhereItIsNowAlongAllItsLength) {
    std::string points;
    // This makes 41 points and so 40 segments, each of which has to be found where it is now.
    for (int x = -40; x <= 40; x += 2) {
        points += fmt::format("{}[{}, 0]", points.empty() ? "" : ", ", x);
    }
    app.LoadScene(std::string(Figure) +
                  fmt::format("- {{name: Ledge, EdgeCollider: {{Points: [{}]}}}}", points));
    app.NodeAt("Figure")->SetX(-38);
    app.Get<RigidBody>("Figure")->GravityScale = 1;
    app.Step(2);
    TweenY(app.NodeAt("Ledge"), 3, 0.5);
    app.Run(1);
    EXPECT_THAT(PositionOf("Figure"), IsNear(-38, 3.5, 0.03));

    app.NodeAt("Figure")->SetPosition({38, 6});
    app.Run(1);
    EXPECT_THAT(PositionOf("Figure"), IsNear(38, 3.5, 0.03));
    // At a height of 1.5 the figure is below the raised outline and above the old one, so it falls
    // unless a trace of the old place remains.
    app.NodeAt("Figure")->SetPosition({0, 1.5});
    app.Run(1);
    EXPECT_LT(PositionOf("Figure").y, -5) << "nothing is left where the ledge was";
}

TEST_F(Bodies, AColliderBelongsToTheBodyOfWhateverNodeItIsBelowNow) {
    app.LoadScene(R"(
- {name: Holder, children: [{name: Rack}]}
- {name: Crate, at: [0, 5], RigidBody: {GravityScale: 0}}
- {name: Block, at: [3, 0], BoxCollider: {}})");
    app.Step(2);
    const auto block = app.Get<Collider>("Block");
    app.NodeAt("Block")->SetParentKeepingPlace(app.NodeAt("Rack"));
    app.Step(2);
    EXPECT_FALSE(block->Body());

    // The block itself is not touched here. Its body changes because a node above it gets another
    // parent.
    app.NodeAt("Rack")->SetParentKeepingPlace(app.NodeAt("Crate"));
    app.Step(2);
    EXPECT_EQ(block->Body(), app.Get<RigidBody>("Crate"));
    app.Get<RigidBody>("Crate")->Velocity = {0, -2};
    app.Run(0.5);
    // The block hangs below the crate and moves with it: -2 for 0.5 s is -1.
    EXPECT_THAT(PositionOf("Block"), IsNear(3, -1, 0.01));

    app.NodeAt("Rack")->SetParentKeepingPlace(app.NodeAt("Holder"));
    app.Run(0.5);
    EXPECT_FALSE(block->Body());
    EXPECT_THAT(PositionOf("Block"), IsNear(3, -1, 0.01));

    // A body given to a node above, or taken from it, counts at once.
    app.NodeAt("Holder")->AddComponent<RigidBody>().GravityScale = 0;
    app.Step();
    EXPECT_EQ(block->Body(), app.Get<RigidBody>("Holder"));
    app.Get<RigidBody>("Holder")->Destroy();
    app.Step();
    EXPECT_FALSE(block->Body());
    app.NodeAt("Block")->AddComponent<RigidBody>().GravityScale = 0;
    app.Step();
    EXPECT_EQ(block->Body(), app.Get<RigidBody>("Block"));
}

TEST_F(Bodies, ANodeMadeWhereADestroyedOneWasHasNoneOfItsBody) {
    app.LoadScene(R"(
- {name: Crate, RigidBody: {GravityScale: 0}, children: [{name: Pallet, children: [{name: Box, BoxCollider: {}}]}]})");
    app.WriteAsset("Prefab/Stand.yaml", "children: [{name: Leg, BoxCollider: {}}]");
    app.Step(2);
    EXPECT_EQ(app.Get<Collider>("Box")->Body(), app.Get<RigidBody>("Crate"));
    // Freed at the frame's end, the nodes' memory is likely to be handed to the next ones made.
    app.NodeAt("Pallet")->Destroy();
    app.Step();
    // Several tries make it more likely that one of the new nodes gets the old memory. A body
    // still remembered for that address would show up here.
    for (int i = 0; i < 4; ++i) {
        const Ref<Node> stand = Instantiate("Prefab/Stand");
        app.Step();
        EXPECT_FALSE(stand->Child(0).GetComponent<Collider>()->Body());
    }
}

TEST_F(Bodies, AFastThinWallPushesWhatIsInItsWay) {
    app.LoadScene(FigureOnPlatform + "- {name: Wall, EdgeCollider: {Points: [[-1, 0], [-1, 3]]}}");
    app.Step(2);
    // The wall's line goes from x = -1 to 3 in 0.3 s, which is about 0.27 in a step of 0.02 s and
    // more than the figure's half width. The figure must end on the side it was pushed to, at 3 +
    // 0.25.
    TweenX(app.NodeAt("Wall"), 4, 0.3);
    app.Run(0.5);
    EXPECT_THAT(PositionOf("Figure"), IsNear(3.25, 0.5, 0.03));
}

TEST_F(Bodies, SeamsInAWallDoNotCutAJumpShort) {
    // Two boxes, each 4 high, meet at the height of the seam, with their faces at x = 0.35. Trying
    // heights 0.01 apart brings the seam to the capsule at many different moments of the jump.
    for (float seam = 0.8f; seam < 2.3f; seam += 0.01f) {
        app.LoadScene(Figure + fmt::format("- {{at: [0.85, {}], BoxCollider: {{Size: [1, 4]}}}}\n"
                                           "- {{at: [0.85, {}], BoxCollider: {{Size: [1, 4]}}}}",
                                           seam - 2, seam + 2));
        const auto body = app.Get<RigidBody>("Figure");
        body->Velocity.y = 10.5f;
        float peak = 0;
        Feeler& figure = FeelerOn("Figure");
        figure.inStep = [&] {
            // The test applies gravity itself and keeps pressing the figure against the wall. The
            // speed of 10.5 drops by 0.5 a step and is used up after 21 steps, which add up to a
            // rise of 2.1.
            body->Velocity = {5, body->Velocity.y - 25 * Time::StepLength};
            peak = std::max(peak, PositionOf("Figure").y - 0.5f);
        };
        app.Run(0.6);
        // The old function also refers to peak and body, which end with this round of the loop.
        figure.inStep = [] {};  // this scene still runs the frame that loads the next
        EXPECT_NEAR(peak, 2.1, 0.1) << "seam at " << seam;
    }
}

TEST_F(Bodies, ACapsuleLiftsItsFootOnly) {
    app.LoadScene(Figure);
    const auto capsule = app.Get<CapsuleCollider>("Figure");
    capsule->SetFootLift(0.18f);
    // The lowest point was 0.02 above the origin, so a lift of 0.18 puts it at 0.2, and the top
    // stays at 1.
    EXPECT_THAT(capsule->Bounds().min, IsNear(-0.25, 0.2, 0.001));
    EXPECT_THAT(capsule->Bounds().max, IsNear(0.25, 1, 0.001));
}

TEST(Determinism, APileFallsTheSameWayInEveryRun) {
    std::string scene = "- {name: Bowl, EdgeCollider: {Points: [[-5, 9], [0, 0], [5, 9]]}}\n";
    for (int i = 0; i < 30; ++i) {
        // Boxes and capsules take turns in three columns. For i = 4 this gives a box at x = 1 *
        // 1.1 - 1 = 0.1 and y = 4 + 2 = 6.
        scene += fmt::format("- {{name: P{}, at: [{}, {}], RigidBody: {{}}, {}Collider: {{}}}}\n",
                             i, i % 3 * 1.1 - 1, 4 + i * 0.5, i % 2 == 0 ? "Box" : "Capsule");
    }
    const auto run = [&] {
        support::TestApp app;
        app.LoadScene(scene);
        Feeler& bowl = app.NodeAt("Bowl")->AddComponent<Feeler>();
        TweenX(bowl.GetNode(), 2, 3);
        app.Run(3);
        std::string story = bowl.Take();
        for (int i = 0; i < 30; ++i) {
            const Vec2 place = app.NodeAt(fmt::format("P{}", i))->Position();
            // The bottom of the bowl is at 0, so a body at or below that has fallen through.
            EXPECT_GT(place.y, 0);
            // The places are printed with enough digits to tell any two floats apart, so equal
            // stories mean exactly equal places. The bowl's own record adds the order of its
            // contacts.
            story += fmt::format(" {} {}", place.x, place.y);
        }
        return story;
    };
    // The second run finds the heap in another state, and so has other addresses.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace engine
