/*
 * Checks which contact and trigger events reach which node, in what order and how often.
 * Components placed on nodes note each event by the other collider's name, and taking the notes
 * also clears them, so each expected text covers just the time since the last one. Solid touches
 * are noted as hit and part, triggers as enter and exit. Between the checks, tests move, reshape,
 * switch off or destroy one side of a pair, often with very few steps, so that an event that comes
 * late or twice shows up.
 */
#include "engine/physics/edge_collider.h"
#include "engine/physics/polygon_collider.h"
#include "physics_test.h"

namespace engine {
namespace {

using Contacts = PhysicsTest;

// The body is on Ball but its collider is on the child Skin, so events have to reach both nodes.
// With a radius of 0.5 the ball comes to rest at y = 0.5.
constexpr const char* BallOnFloor = R"(
- {name: Floor, layer: Ground, PolygonCollider: {Points: [[-5, 0], [5, 0], [5, -1], [-5, -1]]}}
- name: Ball
  at: [1, 1]
  RigidBody: {}
  children: [{name: Skin, CircleCollider: {Radius: 0.5}}]
)";

// Neither node has a body: the trigger has to notice a collider that merely lies in it.
constexpr const char* RockInZone = R"(
- {name: Zone, BoxCollider: {Size: 4, IsTrigger: true}}
- {name: Rock, layer: Ground, EdgeCollider: {Points: [[-1, 0], [1, 0]]}}
)";

TEST_F(Contacts, ReachBothSidesAndTheBodyAboveWithPointsAndNormals) {
    app.LoadScene(BallOnFloor);
    Feeler &floor = FeelerOn("Floor"), &ball = FeelerOn("Ball"), &skin = FeelerOn("Skin");
    app.Run(1);
    // The floor is told of the collider it met, Skin, and not of the node that has the body.
    EXPECT_EQ(floor.Take(), "hit Skin");
    EXPECT_EQ(ball.Take(), "hit Floor");
    EXPECT_EQ(skin.Take(), "hit Floor");
    EXPECT_THAT(ball.contacts.at(0).point, IsNear(1, 0, 0.02));
    // The normal points towards the one who is told, so the two sides get opposite ones.
    EXPECT_THAT(ball.contacts.at(0).normal, IsNear(0, 1, 0.001));
    EXPECT_THAT(floor.contacts.at(0).normal, IsNear(0, -1, 0.001));

    app.NodeAt("Floor")->SetLayer(9);
    app.Run(0.5);
    EXPECT_EQ(ball.Take(), "part Floor");
    EXPECT_LT(PositionOf("Ball").y, -2);
}

TEST_F(Contacts, HoldAgainFromTheNextStepWhenGroundComesBackFromALayerThatMeetsNothing) {
    constexpr int ground = 8, disabled = 9;
    app.LoadScene(BallOnFloor);
    Feeler& ball = FeelerOn("Ball");
    Node& floor = *app.NodeAt("Floor");
    // Off before it has ever met anything, then on.
    floor.SetLayer(disabled);
    app.Step(3);
    floor.SetLayer(ground);
    app.Run(1);
    EXPECT_EQ(ball.Take(), "hit Floor");

    // Off and on between two steps, then off for two steps: the ball has hardly moved, so only
    // judging its contacts anew finds the floor again.
    floor.SetLayer(disabled);
    floor.SetLayer(ground);
    app.Step(1);
    // No step ran while the floor was off, so the contact goes on and neither a part nor a new hit
    // is noted.
    EXPECT_EQ(ball.Take(), "");
    floor.SetLayer(disabled);
    app.Step(2);
    floor.SetLayer(ground);
    app.Run(1);
    EXPECT_EQ(ball.Take(), "part Floor, hit Floor");
    EXPECT_THAT(PositionOf("Ball"), IsNear(1, 0.5, 0.02));
}

TEST_F(Contacts, HoldWhereGroundIsNowThatMovedWhileOnALayerThatMeetsNothing) {
    constexpr int ground = 8, disabled = 9;
    app.LoadScene(std::string(BallOnFloor) + R"(
- {name: Shelf, at: [20, -2], layer: Ground, PolygonCollider: {Points: [[-5, 0], [5, 0], [5, -1], [-5, -1]]}}
)");
    app.Run(1);
    Node& shelf = *app.NodeAt("Shelf");
    shelf.SetLayer(disabled);
    // The shelf goes from x = 20 to 0 in five moves of 4, one of them with a turn of 30 degrees.
    // As its layer meets nothing, no contact follows it on the way, and its final place must still
    // be known when the layer comes back.
    for (int step = 1; step <= 5; ++step) {
        shelf.SetPosition({20 - 4 * step, -2});
        shelf.SetRotation(step == 3 ? 30 : 0);
        app.Step(1);
    }
    shelf.SetLayer(ground);
    app.NodeAt("Floor")->SetLayer(disabled);
    app.Run(1);
    // The shelf's top is at y = -2, so the ball, dropped from the floor, rests at -1.5.
    EXPECT_THAT(PositionOf("Ball"), IsNear(1, -1.5, 0.02));
}

TEST_F(Contacts, LetGoWhileGroundIsSwitchedOffAndHoldAgainOnceItIsOn) {
    const std::function<void(Node&, bool)> switches[] = {
        [](Node& floor, bool on) { floor.GetComponent<PolygonCollider>()->SetEnabled(on); },
        [](Node& floor, bool on) { floor.SetActive(on); },
    };
    for (const auto& turn : switches) {
        app.LoadScene(BallOnFloor);
        Feeler& ball = FeelerOn("Ball");
        app.Run(1);
        EXPECT_EQ(ball.Take(), "hit Floor");
        // Two steps let the ball sink by less than the broad phase's margin, so that the floor
        // is found again in the next step only if the switch has the ball's contacts judged anew.
        Node& floor = *app.NodeAt("Floor");
        turn(floor, false);
        app.Step(2);
        // On failure the message gives the index of the switch. This works because the loop
        // variable is a reference into the array; a copy would have an unrelated address.
        EXPECT_EQ(ball.Take(), "part Floor") << &turn - switches;
        turn(floor, true);
        app.Step(1);
        EXPECT_EQ(ball.Take(), "hit Floor") << &turn - switches;
        app.Run(1);
        EXPECT_THAT(PositionOf("Ball"), IsNear(1, 0.5, 0.02));
        // Off for good, it lets the ball fall through.
        turn(floor, false);
        app.Run(0.5);
        EXPECT_EQ(ball.Take(), "part Floor");
        EXPECT_LT(PositionOf("Ball").y, -2);
    }
}

TEST_F(Contacts, ALongOutlineReshapedFarFromABodyHoldsItWhenItComesThere) {
    const auto line = [](float height) {
        std::vector<Vec2> points;
        for (int x = -50; x <= 50; x += 2) {
            points.emplace_back(x, height);
        }
        return points;
    };
    app.LoadScene(R"(
- {name: Ground, layer: Ground, EdgeCollider: {}}
- name: Ball
  at: [-40, 1]
  RigidBody: {}
  children: [{name: Skin, CircleCollider: {Radius: 0.5}}]
)");
    const auto ground = app.Get<EdgeCollider>("Ground");
    // The collider starts without points and gets its whole outline only after the scene is
    // loaded.
    ground->SetPoints(line(0));
    app.Run(1);
    EXPECT_THAT(PositionOf("Ball"), IsNear(-40, 0.5, 0.02));
    // The far end is raised while the ball rests at the near one, then the ball is put above it.
    for (const float height : {0.5f, 1.f}) {
        // The outline is replaced twice with a step after each, so the second change starts from a
        // shape already reshaped once.
        ground->SetPoints(line(height));
        app.Step(1);
    }
    app.NodeAt("Ball")->SetPosition({40, 3});
    app.Run(1);
    // The outline is at height 1 by now, and the radius of 0.5 is added to it.
    EXPECT_THAT(PositionOf("Ball"), IsNear(40, 1.5, 0.02));
}

TEST_F(Contacts, LastWhileAColliderIsReshapedOrSwitchedWithinAFrame) {
    app.LoadScene(BallOnFloor);
    Feeler& ball = FeelerOn("Ball");
    const auto floor = app.Get<PolygonCollider>("Floor");
    ball.inFrame = [&] {
        // A notch of changing depth makes the number of pieces change too.
        const float notch = The<Time>().FrameCount() % 3 * 0.3f;
        // The notch is 0, 0.3 or 0.6 deep by turns and cuts into the underside. The top stays flat
        // at 0, so the ball should notice nothing.
        floor->SetPoints({{-5, 0}, {5, 0}, {5, -1}, {0, notch - 1}, {-5, -1}});
        floor->SetEnabled(false);
        floor->SetEnabled(true);
        // The ball is mirrored and mirrored back as the notch changes, which must not end its
        // contact either.
        app.NodeAt("Ball")->SetLocalScale({notch > 0 ? -1 : 1, 1});
    };
    app.Run(2);
    // Two seconds of changes in each frame, and still a single hit with no part.
    EXPECT_EQ(ball.Take(), "hit Floor");
    EXPECT_THAT(PositionOf("Ball"), IsNear(1, 0.5, 0.02));

    floor->IsTrigger = true;
    app.Run(1);
    // As a trigger the floor no longer holds the ball: the solid touch ends, the trigger begins,
    // and the ball falls out at the bottom.
    EXPECT_EQ(ball.Take(), "part Floor, enter Floor, exit Floor");
}

TEST_F(Contacts, TriggersNeedNoBodyAndEndHoweverTheOtherLeaves) {
    const std::function<void(Node&)> waysToLeave[] = {
        [](Node& rock) { rock.SetY(9); },
        [](Node& rock) { rock.SetLayer(9); },
        [](Node& rock) { rock.SetActive(false); },
        [](Node& rock) { rock.Destroy(); },
        [](Node& rock) { rock.GetComponent<EdgeCollider>()->SetPoints({}); },
        [](Node& rock) { rock.AddComponent<RigidBody>().Simulated = false; },
    };
    // Whatever way the rock leaves, even destroyed or with no points left, the zone must hear of
    // one exit.
    for (const auto& leave : waysToLeave) {
        app.LoadScene(RockInZone);
        Feeler& zone = FeelerOn("Zone");
        app.Step(5);
        EXPECT_EQ(zone.Take(), "enter Rock");
        leave(*app.NodeAt("Rock"));
        app.Step(5);
        EXPECT_EQ(zone.Take(), "exit Rock") << &leave - waysToLeave;
    }
}

TEST_F(Contacts, TriggersEndWhenOneOfAPairMovesOutOfTheOtherWithinItsBounds) {
    // The zone is a diamond; beside its top corner the rock is within its bounds but not in it.
    constexpr const char* Diamond = R"(
- {name: Zone, rotation: 45, BoxCollider: {Size: 4, IsTrigger: true}}
- {name: Rock, layer: Ground, EdgeCollider: {Points: [[-1, 0], [1, 0]]}}
)";
    const std::function<void(Node & zone, Node & rock)> waysToPart[] = {
        [](Node&, Node& rock) {
            // The diamond reaches 2 * sqrt(2), about 2.83, from its centre, and a point is in it
            // while |x| + |y| is at most that. The rock's nearest end is at (0.5, 2.5), a sum of
            // 3: outside the diamond but within its bounds.
            rock.SetPosition({1.5, 2.5});
        },
        [](Node& zone, Node&) {
            // This gives the same relative place as moving the rock, but now the zone is the one
            // that moves.
            zone.SetPosition({-1.5, -2.5});
        },
        [](Node&, Node& rock) {
            // Here neither node moves, and only the outline changes.
            rock.GetComponent<EdgeCollider>()->SetPoints({{1, 2.5}, {2, 2.5}});
        },
    };
    for (const auto& part : waysToPart) {
        app.LoadScene(Diamond);
        Feeler& zone = FeelerOn("Zone");
        app.Step(3);
        EXPECT_EQ(zone.Take(), "enter Rock");
        part(*app.NodeAt("Zone"), *app.NodeAt("Rock"));
        app.Step(3);
        EXPECT_EQ(zone.Take(), "exit Rock") << &part - waysToPart;
    }
}

TEST_F(Contacts, BeginAndEndOnceWhereSolidAndTriggerTouchesAreMixed) {
    // Zones and balls take turns in order of creation, and the floor comes last, so that the
    // touches of either kind fall between those of the other in the list of a step.
    std::string scene;
    for (int i = 0; i < 6; ++i) {
        // The pairs stand 3 apart, from x = -8 to 7, so no ball reaches a neighbour's zone. A
        // zone's lower side is at 0.25, above the floor, so each zone meets its own ball and
        // nothing else.
        scene += fmt::format(
            R"(- {{name: Zone{0}, at: [{1}, 1], BoxCollider: {{Size: 1.5, IsTrigger: true}}}}
- {{name: Ball{0}, at: [{1}, 0.5], RigidBody: {{}}, CircleCollider: {{Radius: 0.5}}}}
)",
            i, i * 3 - 8);
    }
    app.LoadScene(scene +
                  "- {name: Floor, layer: Ground, BoxCollider: {Size: [20, 1]}, at: [0, -0.5]}");
    Feeler& floor = FeelerOn("Floor");
    std::vector<Feeler*> zones;
    for (int i = 0; i < 6; ++i) {
        zones.push_back(&FeelerOn(fmt::format("Zone{}", i)));
    }
    app.Run(1);
    EXPECT_EQ(floor.Take(), "hit Ball0, hit Ball1, hit Ball2, hit Ball3, hit Ball4, hit Ball5");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(zones[i]->Take(), fmt::format("enter Ball{}", i));
    }

    // One ball is taken away, and just its own zone and the floor may hear of it. An event given
    // to the wrong pair would show in another zone's notes.
    app.NodeAt("Ball3")->SetY(20);
    app.Step(2);
    EXPECT_EQ(floor.Take(), "part Ball3");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(zones[i]->Take(), i == 3 ? "exit Ball3" : "") << i;
    }
}

TEST_F(Contacts, ACallbackMayDestroyAndThrow) {
    app.LoadScene(std::string(RockInZone) + "- {name: Pebble, CircleCollider: {}}");
    Feeler& zone = FeelerOn("Zone");
    zone.onEnter = [](Collider& other) {
        // The other node is gone before the callback returns, and then the callback fails. The
        // exit must still be told, and the second pair must still be handled.
        other.GetNode().DestroyNow();
        throw std::runtime_error("ouch");
    };
    app.Step(5);
    EXPECT_EQ(zone.Take(), "enter Rock, exit Rock, enter Pebble, exit Pebble");
    // Both exceptions are logged as errors, one for each collider that entered, and neither stops
    // the run.
    EXPECT_EQ(app.log.TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace engine
