/*
 * Loads YAML scenes and templates into a TestApp and checks what comes of them: nodes, component
 * fields, bindings, logged errors and the assets that stay in memory. A test writes its assets
 * first, then loads or instantiates what names them, and fetches nodes and components by name.
 * Probe leaves a record of calls; TakeCalls hands that record over and empties it, so a test also
 * uses it to drop the calls made while loading. LoadScene reports a bad file in the log, whereas
 * Instantiate throws.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "engine/scene/node_path.h"
#include "engine/scene/probe.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "support/engine/test_app.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Friend names Bulb without a leading slash, so each copy looks for it beneath itself.
constexpr std::string_view Lamp = R"(
Probe: {sum: 1, mood: Wild, Friend: Bulb}
children:
  - {name: Bulb, Probe: {tint: [red, 0.5]}}
)";

TEST(SceneFile, ACopyOfATemplateOverridesFieldByFieldAndFindsItsOwnNodes) {
    support::TestApp app;
    app.WriteAsset("Prefab/Lamp.yaml", Lamp);
    app.LoadScene(R"(
- template: Prefab/Lamp
- template: Prefab/Lamp
  name: Tall
  layer: Ground
  Probe: {sum: 2}
  overrides:
    Bulb: {at: [0, 3], Probe: {points: [[1, 2], 3], Friend: /Lamp/Bulb}}
)");
    const Ref<Probe> tall = app.Get<Probe>("Tall");
    EXPECT_EQ(tall->sum, 2);
    // Only sum is overridden, so mood still comes from the template.
    EXPECT_EQ(tall->mood, Probe::Mood::Wild);
    EXPECT_EQ(tall->GetNode().Layer(), 8);
    // The relative Friend leads to Tall's own Bulb, not to the one in Lamp.
    EXPECT_EQ(tall->Friend->Path(), "/Tall/Bulb:Probe");
    EXPECT_EQ(tall->Friend->GetNode().Position(), Vec2(0, 3));
    EXPECT_EQ(tall->Friend->tint, Color::FromBytes(241, 88, 54).WithAlpha(0.5f));
    // A single number fills both coordinates, so 3 becomes (3, 3).
    EXPECT_THAT(tall->Friend->points, ElementsAre(Vec2(1, 2), Vec2(3, 3)));
    // With its leading slash, /Lamp/Bulb is looked up from the root of the scene, so this copy
    // points into the other one.
    EXPECT_EQ(tall->Friend->Friend, app.Get<Probe>("Lamp")->Friend);
    // An override must reach neither the template nor the other copy.
    EXPECT_EQ(app.Get<Probe>("Lamp")->sum, 1);
}

TEST(SceneFile, InstantiatingCreatesAtOnceAndAWrongTemplateLeavesNothing) {
    support::TestApp app;
    app.WriteAsset("Prefab/Lamp.yaml", Lamp);
    app.WriteAsset("Prefab/Wrong.yaml", "{Probe: {Friend: Nobody}}");

    const Ref<Node> lamp = Instantiate("Prefab/Lamp");
    // Both nodes are loaded before the first Create, and a parent is created and enabled before
    // its child. No Step has run, so all of it happens within Instantiate.
    EXPECT_THAT(TakeCalls(), ElementsAre("Lamp.Load", "Bulb.Load", "Lamp.Create", "Lamp.Enable",
                                         "Bulb.Create", "Bulb.Enable"));

    EXPECT_THROW(Instantiate("Prefab/Wrong", lamp), DataError);
    // The one child is Bulb: nothing half made from Wrong has stayed under lamp.
    EXPECT_EQ(lamp->ChildCount(), 1);
    EXPECT_THROW(Instantiate("../assets/Prefab/Lamp"), std::runtime_error);
}

TEST(SceneFile, BindingsRunInOrderPastOneThatThrowsOrHasLostItsTarget) {
    support::TestApp app;
    app.LoadScene(R"(
- name: A
  Probe:
    OnPoke: [Probe.Throw, Gone:Probe.Note lost, "B:Probe.Add 2, 0.5", B:Probe.mood Wild,
             "B:at [4, 5]", Probe.Note done]
- {name: B, Probe: }
- {name: Gone, Probe: }
)");
    app.NodeAt("Gone")->DestroyNow();
    // Drops the calls from loading and destroying, so that only those of Invoke are compared.
    TakeCalls();

    app.Get<Probe>("A")->OnPoke.Invoke();

    // Two of the bindings cannot do their work, but just one error is expected, so the other is
    // passed over in silence.
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("/A: use of an absent")));
    // The note for Gone is missing, and A.done shows that the list was worked through to its end.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.done"));
    // The arguments 2 and 0.5 together come to 2.5.
    EXPECT_EQ(app.Get<Probe>("B")->sum, 2.5f);
    EXPECT_EQ(app.Get<Probe>("B")->mood, Probe::Mood::Wild);
    EXPECT_EQ(app.NodeAt("B")->Position(), Vec2(4, 5));
}

// The scene keeps the list that it looks in, so switching nodes on and off must reach it.
TEST(SceneFile, ABindingWithoutAPathCallsTheScenesFirstSuchComponentAtEachCall) {
    support::TestApp app;
    app.LoadScene(R"(
- {name: Press, Button: {OnClick: [Probe.Note hi]}}
- {name: Off, active: false, Probe: }
- {name: A, Probe: }
- {name: B, Probe: })");
    // The first TakeCalls empties the record, so what is returned belongs to this click alone.
    const auto press = [&] {
        TakeCalls();
        app.Get<Button>("Press")->OnClick.Invoke();
        return TakeCalls();
    };
    // Off stands first in the scene, but an active component is preferred to it.
    EXPECT_THAT(press(), ElementsAre("A.hi"));
    app.NodeAt("A")->SetActive(false);
    EXPECT_THAT(press(), ElementsAre("B.hi"));
    app.NodeAt("B")->SetActive(false);
    // With none active, an inactive one is called after all, and Off is the first of the three.
    EXPECT_THAT(press(), ElementsAre("Off.hi"));
    app.NodeAt("A")->SetActive(true);
    EXPECT_THAT(press(), ElementsAre("A.hi"));
}

TEST(SceneFile, AWrongFileGivesOneErrorWithLineAndNameAndTheRunningSceneStays) {
    const std::pair<std::string, std::string> cases[] = {
        {"  Prob: {}", "Prob"},
        {"  Probe: {summ: 1}", "summ"},
        {"  Probe: {sum: much}", "much"},
        {"  Probe: {sum: nan}", "nan"},
        {"  Probe: {mood: Sleepy}", "Sleepy"},
        {"  Probe: {lives: 10}", "lives: must be 0 to 9, not 10"},
        {"  Probe: {Lives: -1}", "Lives: must be 0 to 9, not -1"},
        {"  Probe: {voice: shrill}", "voice: must be one of low, high, not \"shrill\""},
        {"  Probe: {points: []}", "points: must not be empty"},
        {"  Probe: {points: [[1, 2], [0, -6]]}", "points: must be at least -5, not -6"},
        {"  Probe: {Friend: Old}", "Old"},
        {"  Probe: {OnPoke: Probe.Dance}", "Dance"},
        {"  Probe: {OnPoke: Probe.Add 1}", "Add"},
        {"  Probe: {OnPoke: 'Probe.Add 1, two'}", "two"},
        {"  Probe: {OnPoke: 'Nobody:Probe.Throw'}", "Nobody"},
        {"  template: Prefab/Absent", "Prefab/Absent"},
        {"  overrides: {Inner: {at: 1}}", "Inner"},
        {"  layer: Lava", "Lava"},
        {"  colour: red", "colour"},
        {"  name: Again", "name"},
        {"  at: [1, 2]]", ""},
    };
    support::TestApp app;
    app.LoadScene("[{name: Old, Probe: }]");
    const Ref<Node> old = app.NodeAt("Old");

    for (const auto& [line, name] : cases) {
        app.LoadScene("- name: New\n" + line + "\n");
        EXPECT_THAT(app.log.TakeErrors(),
                    ElementsAre(AllOf(HasSubstr("Scenes/Test.yaml:2: "), HasSubstr(name))))
            << line;
        // Stops the test here, since without Old the later cases would say nothing about a running
        // scene.
        ASSERT_TRUE(old) << line;
    }
}

TEST(SceneFile, AnotherSpellingSetsTheSameFieldAndNoNameMayBeTakenTwice) {
    support::TestApp app;
    app.LoadScene("[{name: A, Probe: {Lives: 4, voice: high}}]");
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre());
    EXPECT_EQ(app.Get<Probe>("A")->lives, 4);
    EXPECT_EQ(app.Get<Probe>("A")->voice, "high");

    // Fields and aliases share one set of names, so a clash is refused whichever of the two is
    // registered second.
    Type type(typeid(Probe));
    TypeInfo<Probe> info(type);
    info.Field("lives", &Probe::lives).Alias("Lives");
    EXPECT_THROW(info.Field("Lives", &Probe::sum), std::logic_error);
    EXPECT_THROW(info.Field("sum", &Probe::sum).Alias("lives"), std::logic_error);
}

TEST(SceneFile, ATemplateThatContainsItselfIsRefused) {
    support::TestApp app;
    // Unless it is refused, each Loop would need another Loop inside it, without end.
    app.WriteAsset("Prefab/Loop.yaml", "children: [{template: Prefab/Loop}]");
    app.LoadScene("[{template: Prefab/Loop}]");
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("contains itself")));
}

TEST(SceneFile, TemplatesHeldWithThoseTheyNameAreMadeWithoutReadingAFile) {
    support::TestApp app;
    app.WriteAsset("Prefab/Room.yaml",
                   "children: [{name: Shelf, children: [{template: Prefab/Lamp}]}]");
    app.WriteAsset("Prefab/Lamp.yaml", "children: [{template: Prefab/Bulb}]");
    app.WriteAsset("Prefab/Bulb.yaml", "Probe: {sum: 3}");
    app.WriteAsset("Prefab/Loop.yaml",
                   "children: [{template: Prefab/Loop}, {template: Prefab/Absent}]");
    app.LoadScene("[]");

    // Room names Lamp two levels down and Lamp names Bulb, which makes three. The list is kept to
    // the end of the test, because the instantiation below relies on it.
    const std::vector<Asset<Template>> held = LoadWithNamed("Prefab/Room");
    EXPECT_EQ(held.size(), 3);
    for (const char* name : {"Prefab/Room", "Prefab/Lamp", "Prefab/Bulb"}) {
        // With the files gone, Instantiate can succeed only from what is already in memory.
        std::filesystem::remove(The<Resources>().Find(name, ".yaml")->path);
    }
    const Ref<Node> room = Instantiate("Prefab/Room");
    const Ref<Node> bulb = FindNode("./Shelf/Lamp/Bulb", room);
    ASSERT_TRUE(bulb);
    EXPECT_EQ(bulb->GetComponent<Probe>()->sum, 3);

    // Loop names itself and an absent template: it counts once, and the absent one is left out
    // without an error.
    EXPECT_EQ(LoadWithNamed("Prefab/Loop").size(), 1);
    EXPECT_THAT(LoadWithNamed("Prefab/Absent"), ElementsAre());
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre());
}

TEST(SceneFile, AChangeOfSceneLetsGoOfWhatOnlyTheSceneThatEndedUsed) {
    support::TestApp app;
    app.LoadScene(R"(
- SpriteRenderer: {Sprite: Sprite/Square}
- SpriteRenderer: {Sprite: Sprite/Circle}
)");
    // Weak pointers keep nothing alive, so the test does not itself hold the sprites that it
    // watches.
    const std::weak_ptr<Sprite> square = The<Resources>().Load<Sprite>("Sprite/Square");
    const std::weak_ptr<Sprite> circle = The<Resources>().Load<Sprite>("Sprite/Circle");
    // The scene must be holding Square at this point, or its expiry below would prove nothing.
    ASSERT_FALSE(square.expired());

    app.LoadScene("[{SpriteRenderer: {Sprite: Sprite/Circle}}]");
    EXPECT_TRUE(square.expired());
    // What the next scene uses too is the same, and not read again.
    EXPECT_EQ(circle.lock(), The<Resources>().Load<Sprite>("Sprite/Circle"));
}

}  // namespace
}  // namespace engine
