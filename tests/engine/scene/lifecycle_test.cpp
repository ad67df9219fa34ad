/*
 * Checks when nodes and components are created, called, found and destroyed, and where nodes stand
 * and are drawn. Probes write each callback into one shared journal, which TakeCalls reads and
 * empties, so a test discards what it does not want to see before the part it checks. Scenes are
 * built from short YAML texts, and app.Step drives the frames. Many tests repeat a query after
 * each change, because an answer kept from before the change would show up as a wrong list. The
 * order within each list matters as much as its members.
 */
#include <gmock/gmock.h>

#include "engine/scene/probe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine/test_app.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The two overloads let Names take search results of nodes and of probes alike.
const Node& NodeOf(const Ref<Node>& node) {
    return *node;
}

const Node& NodeOf(const Ref<Probe>& probe) {
    return probe->GetNode();
}

/// The names of the nodes found, in their order.
template <typename Found>
std::string Names(const Found& found) {
    std::string list;
    for (const auto& each : found) {
        list += (list.empty() ? "" : " ") + NodeOf(each).Name();
    }
    return list;
}

/// Steps a frame, and gives the names of the nodes whose probes were called in it, in order.
std::string FrameCalls(support::TestApp& app) {
    // The journal may still hold calls from before this step, such as Load and Create. Only
    // entries ending in ".Frame" are kept, so those drop out.
    app.Step();
    std::string list;
    for (const std::string& call : TakeCalls()) {
        if (call.ends_with(".Frame")) {
            // Names are joined without a separator, so tests that use this give their nodes
            // one-letter names.
            list += call.substr(0, call.find('.'));
        }
    }
    return list;
}

TEST(Lifecycle, CallbacksComeInSceneOrderAndASleepingNodeIsCreatedWhenItWakes) {
    support::TestApp app;
    app.LoadScene(R"(
- {name: A, Probe: , children: [{name: Asleep, active: false, Probe: }]}
- {name: B, Probe: })");
    // Loading reaches the sleeping node too, but Create and Enable do not. All loads come before
    // the first Create.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Load", "Asleep.Load", "B.Load", "A.Create", "A.Enable",
                                         "B.Create", "B.Enable"));

    app.Step();
    // Each phase runs over all nodes before the next phase begins, and Start comes once, ahead of
    // the first step.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Start", "B.Start", "A.Step", "B.Step", "A.Frame",
                                         "B.Frame", "A.Late", "B.Late"));

    app.NodeAt("Asleep")->SetActive(true);
    app.NodeAt("A")->SetActive(false);
    app.NodeAt("A")->SetActive(true);
    // Create comes only with the first waking. Switching the parent off and on passes Disable and
    // Enable down to the child, parent first.
    EXPECT_THAT(TakeCalls(), ElementsAre("Asleep.Create", "Asleep.Enable", "A.Disable",
                                         "Asleep.Disable", "A.Enable", "Asleep.Enable"));
}

// The persistent nodes' components and the scene's are listed apart, and each list is made again
// only when its own nodes change.
TEST(Lifecycle, ComponentsMadeOrMovedAmongThePersistentNodesAreCalledOnceInOrder) {
    support::TestApp app;
    app.LoadScene("[{name: A, Probe: }, {name: B, Probe: }]");
    const auto frames = [&] { return FrameCalls(app); };
    EXPECT_EQ(frames(), "AB");
    Node& keep = The<Scenes>().CreateNode("P");
    keep.AddComponent<Probe>();
    keep.MakePersistent();
    // Persistent nodes are called before those of the scene, though P was made last.
    EXPECT_EQ(frames(), "PAB");
    keep.CreateChild("Q").AddComponent<Probe>();
    EXPECT_EQ(frames(), "PQAB");
    app.NodeAt("B")->SetParent(keep);
    // Moving B below P takes it out of the scene's list and puts it behind Q in the persistent
    // one.
    EXPECT_EQ(frames(), "PQBA");
    // Destroyed at the frame's end.
    app.NodeAt("Q")->Destroy();
    EXPECT_EQ(frames(), "PQBA");
    EXPECT_EQ(frames(), "PBA");
    app.NodeAt("A")->GetComponent<Probe>()->Destroy();
    // The probe's component may still be called in the frame that ends with its removal, so that
    // frame's list is not checked.
    frames();
    EXPECT_EQ(frames(), "PB");
}

// What a walk found below each top-level node is kept until a change at or below it.
TEST(Lifecycle, FrameCallbacksFollowChangesDeepInTheSceneBesideNodesThatStay) {
    support::TestApp app;
    app.LoadScene(R"(
- {name: A, Probe: , children: [{name: D, Probe: }]}
- {name: B, Probe: , children: [{name: E}]}
- {name: C, Probe: })");
    const auto frames = [&] { return FrameCalls(app); };
    EXPECT_EQ(frames(), "ADBC");
    app.NodeAt("E")->AddComponent<Probe>();
    // E was already walked when it had no probe, so what was kept for B has to be found anew.
    EXPECT_EQ(frames(), "ADBEC");
    app.NodeAt("D")->SetParent(app.NodeAt("C"));
    // The move touches two top-level nodes: D must leave the calls of A and join those of C,
    // without being called twice.
    EXPECT_EQ(frames(), "ABECD");
    app.NodeAt("C")->SetSiblingIndex(0);
    EXPECT_EQ(frames(), "CDABE");

    // Freed at the frame's end, a node's memory is likely to go to the next one made.
    app.NodeAt("A")->Destroy();
    frames();
    Node& made = The<Scenes>().CreateNode("F");
    // F has no component yet. If what was kept for A were found again under a reused address, F
    // would seem to have some.
    EXPECT_EQ(frames(), "CDBE");
    made.AddComponent<Probe>();
    EXPECT_EQ(frames(), "CDBEF");
}

TEST(Lifecycle, DestroyWaitsForTheFramesEndAndAReferenceNeverComesBack) {
    support::TestApp app;
    app.LoadScene("[{name: A, Probe: , children: [{name: Child, Probe: }]}]");
    const Ref<Probe> child = app.Get<Probe>("Child");
    const Ref<Node> parent = app.NodeAt("A");

    // The countdown goes on although the node is switched off on the next line.
    parent->DestroyAfter(0.5f);
    parent->SetActive(false);
    app.Run(0.45);
    EXPECT_TRUE(child);
    // Drops the calls of loading and disabling, so that only those of the destruction remain.
    TakeCalls();
    app.Run(0.1);
    // 0.45 and 0.1 seconds together pass the 0.5 asked for. No Disable appears, since both nodes
    // were already inactive.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Destroy", "Child.Destroy"));

    // These take the freed slots.
    The<Scenes>().CreateNode("New").AddComponent<Probe>();
    The<Scenes>().CreateNode("New").AddComponent<Probe>();
    // A reference must stay empty even if a new object now sits where the old one was. Using it
    // throws instead of reaching the newcomer.
    EXPECT_FALSE(parent);
    EXPECT_THROW(child->Note("x"), std::runtime_error);
}

TEST(Lifecycle, ANodeMayDestroyItselfAndItsNeighbourInsideACallback) {
    support::TestApp app;
    app.LoadScene("[{name: A, Probe: }, {name: B, Probe: }]");
    app.Get<Probe>("A")->inFrame = [&] {
        // B is destroyed while the frame's walk has yet to reach it, and A while its own callback
        // runs.
        app.NodeAt("B")->DestroyNow();
        app.NodeAt("A")->DestroyNow();
        // Empties the journal after both destructions, so anything found later is a call to a node
        // that is gone.
        TakeCalls();
    };
    app.Step(2);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST(Lifecycle, AnExceptionIsLoggedWithThePathAndEndsThatCallAlone) {
    support::TestApp app;
    app.LoadScene("[{name: Top, children: [{name: A, Probe: }]}, {name: B, Probe: }]");
    // Friend was never set, so Throw uses an empty reference, which raises the exception.
    app.Get<Probe>("A")->inFrame = [&] { app.Get<Probe>("A")->Throw(); };
    app.Step();
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre("/Top/A:Probe: use of an absent Ref<Probe>"));
    // B still gets its frame, and A itself still gets the later phase of the same frame.
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"B.Frame", "A.Late"}));
}

TEST(Lifecycle, PersistentNodesOutliveASceneChangeInTheBackground) {
    support::TestApp app;
    app.LoadScene("[{name: Keep, Probe: }, {name: Drop, Probe: }]");
    // The new scene refers to a node of the old one by path, which resolves only because Keep is
    // carried over.
    app.WriteAsset("Scenes/Next.yaml", "[{name: Fresh, Probe: {Friend: /Keep}}]");
    const Ref<Node> dropped = app.NodeAt("Drop");
    app.NodeAt("Keep")->MakePersistent();

    const SceneLoad load = The<Scenes>().LoadInBackground("Next");
    // The change of scene waits for the next step, so the load cannot be done yet.
    EXPECT_FALSE(load.IsDone());
    app.Step();

    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(The<Scenes>().ActiveName(), "Next");
    EXPECT_FALSE(dropped);
    EXPECT_EQ(app.Get<Probe>("Fresh")->Friend, app.Get<Probe>("Keep"));
}

TEST(Lifecycle, AListenerEndsWithItsOwnerAlsoWhileTheEventIsRaised) {
    support::TestApp app;
    app.LoadScene("[{name: A, Probe: }, {name: B, Probe: }, {name: C, Probe: }]");
    Event<const std::string&> event;
    event.Add(app.Get<Probe>("A"), [&](const std::string&) {
        app.NodeAt("B")->DestroyNow();
        // Removes the calls made by loading and by destroying B, leaving the journal to the
        // listeners that follow.
        TakeCalls();
        throw std::runtime_error("oops");
    });
    for (const char* name : {"B", "C"}) {
        const Ref<Probe> probe = app.Get<Probe>(name);
        // The first argument is the owner that the listener's life hangs on. Were B's listener
        // still called, its empty reference would throw and log a second error.
        event.Add(probe, [probe](const std::string& text) { probe->Note(text); });
    }

    event.Raise("heard");

    // The exception from the first listener does not keep the event from C.
    EXPECT_THAT(TakeCalls(), ElementsAre("C.heard"));
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST(Lifecycle, NamedMessagesReachOperationsWithTheTextUntouched) {
    support::TestApp app;
    app.LoadScene("[{name: A, Probe: }]");
    TakeCalls();
    // The text is cut-off JSON on purpose: it must arrive as it is, neither parsed nor rejected.
    The<Scenes>().SendMessage("A", "Note", "{\"a\": [1");
    // An unknown operation is logged as an error and does not throw here.
    The<Scenes>().SendMessage("A", "Missing", "");
    EXPECT_THAT(TakeCalls(), ElementsAre("A.{\"a\": [1"));
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("Missing")));
}

TEST(Lifecycle, SearchesByTagAndByKindSeeEveryChangeAtOnce) {
    support::TestApp app;
    app.LoadScene(R"(
- {name: A, tag: Lamp, Probe: }
- {name: Off, tag: Lamp, active: false, Probe: }
- {name: B, children: [{name: C, tag: Lamp, Probe: }]})");
    Scenes& scenes = The<Scenes>();
    const auto lamps = [&] { return Names(scenes.FindAllByTag("Lamp")); };
    const auto probes = [&](Search search) { return Names(scenes.FindComponents<Probe>(search)); };
    // Tag searches pass over inactive nodes, so Off is absent although it has the tag.
    EXPECT_EQ(lamps(), "A C");
    EXPECT_EQ(probes(Search::Active), "A C");
    EXPECT_EQ(probes(Search::All), "A Off C");

    // Switching B off hides C below it as well.
    app.NodeAt("B")->SetActive(false);
    app.NodeAt("Off")->SetActive(true);
    EXPECT_EQ(lamps(), "A Off");
    EXPECT_EQ(probes(Search::Active), "A Off");

    app.NodeAt("A")->SetTag("Bulb");
    EXPECT_EQ(lamps(), "Off");
    EXPECT_EQ(scenes.FindByTag("Bulb"), app.NodeAt("A"));

    app.NodeAt("A")->AddComponent<Probe>();
    scenes.CreateNode("D").SetTag("Lamp");
    // One result comes for each component, so A with two probes is listed twice. D has none and
    // shows up only by its tag.
    EXPECT_EQ(probes(Search::Active), "A A Off");
    EXPECT_EQ(lamps(), "Off D");

    app.NodeAt("Off")->Destroy();
    app.Step();
    EXPECT_EQ(lamps(), "D");
    // C still counts in a search of all, though its parent is inactive. Off is really gone.
    EXPECT_EQ(probes(Search::All), "A A C");
}

// A change drops from the searches only what it touches, so the kinds and tags that it leaves
// must still come out whole and in scene order.
TEST(Lifecycle, SearchesSeeMovesRemovalsAndCopiesBesideKindsThatStay) {
    support::TestApp app;
    app.WriteAsset("Prefab/Lamp.yaml", "children: [{name: Bulb, tag: Lamp, Probe: }]");
    app.LoadScene(R"(
- {name: A, tag: Lamp, Probe: }
- {name: B, children: [{name: C, tag: Lamp, Probe: }, {name: D, Probe: }]}
- {name: Shelf, active: false}
- {name: Crowd})");
    Scenes& scenes = The<Scenes>();
    const auto lamps = [&] { return Names(scenes.FindAllByTag("Lamp")); };
    const auto probes = [&] { return Names(scenes.FindComponents<Probe>()); };
    const auto all = [&] {
        std::string list;
        // Searching by the base class finds components of every kind, and each is shown by the
        // first letter of its node's name.
        for (const Ref<Component>& each : scenes.FindComponents<Component>()) {
            list += each->GetNode().Name().substr(0, 1);
        }
        return list;
    };
    // Asks all three searches after every change, so each also has an earlier answer that could be
    // stale.
    const auto check = [&](std::string_view lampNames, std::string_view probeNames,
                           std::string_view allNames) {
        EXPECT_EQ(lamps(), lampNames);
        EXPECT_EQ(probes(), probeNames);
        EXPECT_EQ(all(), allNames);
    };
    check("A C", "A C D", "ACD");

    app.NodeAt("D")->SetSiblingIndex(0);
    check("A C", "A D C", "ADC");
    app.NodeAt("C")->SetParent(app.NodeAt("Shelf"));
    // C is now below an inactive node, which takes it out of all three lists though it keeps its
    // tag and probe.
    check("A", "A D", "AD");
    app.NodeAt("A")->GetComponent<Probe>()->Destroy();
    app.Step();
    // Only the component of A is gone. The node keeps its tag, so the tag search still gives it.
    check("A", "D", "D");

    Instantiate("Prefab/Lamp", app.NodeAt("B"));
    // Bulb comes in below B, after D, so its letter makes the last list "DB".
    check("A Bulb", "D Bulb", "DB");
    app.NodeAt("D")->Destroy();
    app.Step();
    check("A Bulb", "Bulb", "B");

    // Past a few nodes a change forgets all that the searches keep.
    Node& crowd = *app.NodeAt("Crowd");
    for (int i = 0; i < 100; ++i) {
        crowd.CreateChild("Many").AddComponent<Probe>();
    }
    crowd.Child(99).SetTag("Lamp");
    // Names puts a blank between entries, so the length is 4 + 100 * 5 = 504 when each child is
    // found once.
    EXPECT_EQ(probes().size(), std::string("Bulb").size() + 100 * std::string(" Many").size());
    EXPECT_EQ(lamps(), "A Bulb Many");
    crowd.SetActive(false);
    // With the parent off, the hundred children leave the results together, and the rest is as
    // before.
    check("A Bulb", "Bulb", "B");
}

/// An interface that some probes take on, for searches by a class that no component's is.
class Dimmable {
public:
    // Makes the class polymorphic, which the dynamic_cast from Dimmable to Component in the test
    // below needs.
    virtual ~Dimmable() = default;
};

class DimmableProbe final : public Probe, public Dimmable {};

// A class is judged once for each kind, and that judgement then serves all its components.
TEST(Lifecycle, SearchesByABaseClassOrAnInterfaceTellTheClassesApart) {
    support::TestApp app;
    app.LoadScene("[{name: A, Probe: }, {name: B}]");
    Scenes& scenes = The<Scenes>();
    const auto dimmables = [&] {
        std::string list;
        for (const Ref<Dimmable>& each : scenes.FindComponents<Dimmable>()) {
            // Dimmable is no base or child of Component, so the cast goes across, through the
            // whole object.
            list += dynamic_cast<Component&>(*each).GetNode().Name();
        }
        return list;
    };
    // Asked while no such component exists, so that the empty answer must give way once one is
    // added.
    EXPECT_EQ(dimmables(), "");
    app.NodeAt("B")->AddComponent<DimmableProbe>();
    EXPECT_EQ(Names(scenes.FindComponents<Probe>()), "A B");
    EXPECT_EQ(dimmables(), "B");

    app.NodeAt("A")->AddComponent<DimmableProbe>();
    app.NodeAt("B")->GetComponent<DimmableProbe>()->Destroy();
    app.Step();
    // A now holds a plain probe and a dimmable one, and both count as Probe. Only the second
    // answers the two narrower searches.
    EXPECT_EQ(Names(scenes.FindComponents<Probe>()), "A A");
    EXPECT_EQ(Names(scenes.FindComponents<DimmableProbe>()), "A");
    EXPECT_EQ(dimmables(), "A");
    TakeCalls();
}

// Each tag is dropped on its own, so a change to one must leave the others, and the tags that no
// node has yet, as they are.
TEST(Lifecycle, TagSearchesSeeRetagsMovesAndNewTagsBesideTagsThatStay) {
    support::TestApp app;
    app.LoadScene(R"(
- {name: A, tag: Lamp}
- {name: B, tag: Bulb}
- {name: Shelf, active: false, children: [{name: C, tag: Lamp}]})");
    Scenes& scenes = The<Scenes>();
    const auto tagged = [&](std::string_view tag) { return Names(scenes.FindAllByTag(tag)); };
    EXPECT_EQ(tagged("Lamp"), "A");
    EXPECT_EQ(tagged("Bulb"), "B");
    // Searching for a tag that no node has gives null, and must not hide F when it takes this tag
    // later.
    EXPECT_EQ(scenes.FindByTag("Fan"), nullptr);

    app.NodeAt("B")->SetTag("Lamp");
    EXPECT_EQ(tagged("Bulb"), "");
    EXPECT_EQ(tagged("Lamp"), "A B");
    app.NodeAt("Shelf")->SetActive(true);
    scenes.CreateNode("F").SetTag("Fan");
    EXPECT_EQ(tagged("Fan"), "F");
    // Waking Shelf brings in C, which had the tag all along without a change of its own.
    EXPECT_EQ(tagged("Lamp"), "A B C");

    app.NodeAt("A")->SetSiblingIndex(2);
    // At index 2 A stands behind B and Shelf and before F. C lies below Shelf, so it comes before
    // A.
    EXPECT_EQ(tagged("Lamp"), "B C A");
    app.NodeAt("B")->Destroy();
    app.Step();
    EXPECT_EQ(tagged("Lamp"), "C A");
    EXPECT_EQ(tagged("Fan"), "F");
}

TEST(Transform, ComposesThroughAMirroredParent) {
    support::TestApp app;
    app.LoadScene(R"(
- name: Parent
  at: [10, 0]
  rotation: 90
  scale: [-2, 2]
  children: [{name: Child, at: [1, 0], rotation: 30}])");
    const Ref<Node> child = app.NodeAt("Child");
    // The child's (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved by (10,
    // 0). The mirror reverses the child's own turn, so its rotation is 90 - 30 = 60.
    EXPECT_EQ(child->Position(), Vec2(10, -2));
    EXPECT_FLOAT_EQ(child->Rotation(), 60);

    app.NodeAt("Parent")->SetRotation(-90);
    EXPECT_EQ(child->Position(), Vec2(10, 2));
    child->SetParentKeepingPlace(nullptr);
    EXPECT_EQ(child->LocalPosition(), Vec2(10, 2));
    // -90 - 30 = -120, which is given as 240. Leaving the parent keeps this place and turn.
    EXPECT_FLOAT_EQ(child->Rotation(), 240);
}

TEST(Transform, WhatMovesInPhysicsStepsIsDrawnMovingEvenlyButATeleportIsNot) {
    support::TestApp app;
    app.LoadScene("[{name: A, Probe: , children: [{name: Hat}]}]");
    const Ref<Node> walker = app.NodeAt("A");
    const Ref<Node> hat = app.NodeAt("Hat");
    // Moves at 6 units a second, but only in physics steps.
    app.Get<Probe>("A")->inStep = [&] { walker->Translate({6 * Time::StepLength, 0}); };
    app.Step(3);

    for (int frame = 0; frame < 12; ++frame) {
        const float before = hat->DrawnMatrix().origin.x;
        app.Step();
        // At 60 frames a second the speed gives 6 / 60 = 0.1 a frame, whether or not a physics
        // step falls in it. Reading the child shows that the smoothing passes down from its
        // parent.
        EXPECT_NEAR(hat->DrawnMatrix().origin.x - before, 0.1f, 1e-4f);
    }
    walker->SetPosition({50, 0});
    // A position set outside the physics step is drawn at once, not approached from the old one.
    EXPECT_EQ(hat->DrawnMatrix().origin, Vec2(50, 0));
}

TEST(Transform, WhatChangesParentsInAPhysicsStepIsDrawnWhereItStays) {
    support::TestApp app;
    app.LoadScene("[{name: A, Probe: }, {name: Far, at: [20, 8]}]");
    const Ref<Node> brick = app.NodeAt("A");
    const Ref<Node> far = app.NodeAt("Far");
    // The local position jumps from (0, 0) to (-20, -8) while the world position stays. Blending
    // old and new local values under the new parent would draw the brick away from where it
    // stands.
    app.Get<Probe>("A")->inStep = [&] { brick->SetParentKeepingPlace(far); };
    for (int frame = 0; frame < 4; ++frame) {
        app.Step();
        EXPECT_EQ(brick->DrawnMatrix().origin, Vec2(0));
    }
}

}  // namespace
}  // namespace engine
