/*
 * Checks how sprites, groups and platforms appear, fade, flash and scatter over time. Each test
 * loads a small scene from text, lets time pass in the test app, and reads back which nodes are
 * active, their colours or their positions. Most set things off through Cue, which goes by way of
 * a scene event as a binding in a scene file does. The times run are chosen to fall between two
 * changes or after the end of one, so they have to follow the durations in the scene text.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_event.h"
#include "shell/flow/world_needs.h"
#include "support/engine/test_app.h"
#include "support/game/stage.h"

namespace {

using engine::SpriteRenderer;
using engine::Vec2;

class Appearing : public testing::Test {
protected:
    // The figure and the bricks ask the game around them for input and resources. There is no
    // game here, and the shell answers as it does for a scene that runs on its own.
    Appearing() { shell::ProvideWorldNeeds(app.Services()); }

    /// One character for each of the nodes A, B and C.
    std::string Shown() const {
        std::string shown;
        for (const char* name : {"A", "B", "C"}) {
            // With A and C active this gives "A-C". All three nodes have to exist in the scene,
            // active or not.
            shown += app.NodeAt(name)->IsActive() ? name : "-";
        }
        return shown;
    }
    engine::Color ColorOf(std::string_view path) const {
        return app.Get<SpriteRenderer>(path)->GetColor();
    }
    // Runs a binding such as "SpriteGroup.ChangeSpriteAlpha 0.25" once. The added quotes make the
    // whole of it, argument included, a single string value, so the binding itself must not hold a
    // double quote.
    void Cue(const std::string& binding) {
        engine::SceneEvent event;
        event.ReadFrom(engine::Data::Parse("\"" + binding + "\"", "cue"), {});
        event.Invoke();
    }

    // Declared last but built before the constructor's body runs, which therefore can already use
    // its services.
    support::TestApp app;
};

// Both holders must give the same sequence. Plain has no SpriteAppearable and takes up no turn: B
// is due 0.5 after A, although Plain stands between them.
TEST_F(Appearing, PipelinesAndGroupsShowTheirMembersInTurn) {
    const std::pair<std::string, std::string> holders[] = {
        {"AppearPipeline", "{appearEntitys: [A, Plain, B, C], TimeGap: 0.5}"},
        {"PlatformGroup", "{IntervalTime: 0.5}"}};
    for (const auto& [holder, fields] : holders) {
        SCOPED_TRACE(holder);
        app.LoadScene("- " + holder + ": " + fields + R"(
  children:
    - {name: A, SpriteRenderer: {}, SpriteAppearable: &hidden {DisappearOnAwake: true, MaxAlpha: 0.5}}
    - {name: Plain}
    - {name: B, SpriteRenderer: {}, SpriteAppearable: *hidden}
    - {name: C, SpriteRenderer: {}, SpriteAppearable: *hidden}
)");
        app.Step();
        EXPECT_EQ(Shown(), "---");
        Cue(holder + ".Appear");
        // The first member shows at once on the cue. The checks come at 0, 0.55 and 1.1, each
        // shortly after a member is due at 0, 0.5 and 1.
        for (const char* expected : {"A--", "AB-", "ABC"}) {
            EXPECT_EQ(Shown(), expected);
            app.Run(0.55);
        }
        // The fade ends at the member's MaxAlpha and not at full opacity.
        EXPECT_EQ(ColorOf("A").a, 0.5f);
    }
}

// All three start at the same place, and SetPosition spreads them by the gap of 3 around the
// parent, to x = -3, 0 and 3. A platform begins its rise 2 below its height, so A is first seen at
// y = -1 and C ends at y = 1.
TEST_F(Appearing, ChapterPlatformsLineUpAndRiseIntoPlace) {
    app.LoadScene(support::Stage("[]", R"(
- LevelPlatforms: {Gap: 3, DisappearOnAwake: true}
  children:
    - {template: Prefab/DividingBrick, name: A, at: [9, 1]}
    - {template: Prefab/DividingBrick, name: B, at: [9, 1]}
    - {template: Prefab/DividingBrick, name: C, at: [9, 1]}
)"));
    app.Step();
    Cue("LevelPlatforms.SetPosition");
    Cue("LevelPlatforms.Appear");
    EXPECT_EQ(Shown(), "A--");
    EXPECT_EQ(app.NodeAt("A")->Position(), Vec2(-3, -1));
    app.Run(1.5);
    EXPECT_EQ(app.NodeAt("C")->Position(), Vec2(3, 1));
}

TEST_F(Appearing, AColourFadeStepsToItsTargetAndBack) {
    app.LoadScene(R"(
- name: A
  SpriteRenderer:
  SpriteColorFade: {TargetColor: ink, Step: 2, Duration: 0.1, AutoReset: true}
)");
    app.Step();
    // Two steps lead from white to ink, so red goes from 1 to 0.5 to 0. The third cue resets it to
    // 1, and the fourth begins anew. Each run of 0.2 outlasts the fade of 0.1, which allows exact
    // comparison.
    for (const float expected : {0.5f, 0.0f, 1.0f, 0.5f}) {
        Cue("SpriteColorFade.ColorNext");
        app.Run(0.2);
        EXPECT_EQ(ColorOf("A").r, expected);
    }
}

TEST_F(Appearing, AFlashStartsAtOnceAndRepeats) {
    app.LoadScene(R"(
- name: A
  SpriteRenderer:
  SpriteColorFlash: {Active: true, Duration: 1, WaitTime: 2, TargetColor: ink}
)");
    // The checks fall at 0.5, 1.1, 2.9 and 3.5. The first flash peaks at 0.5 and is over at 1;
    // after the wait of 2 the next begins at 3 and peaks at 3.5.
    for (const auto& [seconds, red] : {std::pair{0.5, 0}, {0.6, 1}, {1.8, 1}, {0.6, 0}}) {
        app.Run(seconds);
        EXPECT_NEAR(ColorOf("A").r, red, 0.02);
    }
}

TEST_F(Appearing, TheStrandSwitchesFromOneSetToTheOther) {
    app.LoadScene(R"(
- DNAController: {DNAObjects: [A, B], sortingOrder: 7}
  children: [{name: A, SpriteRenderer: {}}, {name: B, SpriteRenderer: {}}]
)");
    app.Step();
    Cue("DNAController.Appear");
    app.Run(0.6);
    // The two alphas are paired in a Vec2 so that one comparison covers both sets.
    EXPECT_EQ(Vec2(ColorOf("A").a, ColorOf("B").a), Vec2(1, 0));
    Cue("DNAController.SwitchMode DNA");
    app.Run(1.3);
    EXPECT_EQ(Vec2(ColorOf("A").a, ColorOf("B").a), Vec2(0, 1));
    EXPECT_EQ(app.Get<SpriteRenderer>("B")->SortingOrder, 7);
}

TEST_F(Appearing, ScatteredPiecesKeepClearOfTheMonsterAndOfEachOther) {
    // The monster fills the first of four cells, and so touches the second.
    app.LoadScene(R"(
- {name: Monster, at: [0.5, 0.5]}
- RandomBG: {Monster: /Monster, MonsterSquare: 1, MaxLocalPos: [4, 1], BlockNum: [4, 1],
             RandomInterval: 1, AppearOnAwake: true}
  children: [{name: A, SpriteRenderer: {}}, {name: B, SpriteRenderer: {}}, {name: C, SpriteRenderer: {}}]
)");
    // Half an interval ahead, so that each check falls midway between two scatterings.
    app.Run(0.5);
    for (int round = 0; round < 10; ++round) {
        // A multiset, since a plain set would hide two pieces in one cell: 2, 2, 3 would pass as
        // 2, 3.
        std::multiset<int> cells;
        for (const char* name : {"A", "B", "C"}) {
            if (app.NodeAt(name)->IsActive()) {
                cells.insert(static_cast<int>(app.NodeAt(name)->Position().x));
            }
        }
        // Cell 0 is the monster's and cell 1 touches it, which leaves two cells for three pieces.
        // The third piece has to stay inactive.
        EXPECT_THAT(cells, testing::ElementsAre(2, 3));
        app.Run(1);
    }
}

TEST_F(Appearing, AGroupFadesTogetherAndACoverOpens) {
    app.LoadScene(R"(
- SpriteGroup: {Duration: 0.1}
  children: [{name: A, SpriteRenderer: {}}]
- {name: B, SpriteRenderer: {Material: Material/Cover}, FullScreenBlack: {IsUI: false}}
)");
    app.Step();
    Cue("SpriteGroup.ChangeSpriteAlpha 0.25");
    // 1.2 lies beyond full opacity and must leave the fade to 0.25 as it was.
    Cue("SpriteGroup.ChangeSpriteAlpha 1.2");
    Cue("FullScreenBlack.Invoke");
    app.Run(0.3);
    EXPECT_EQ(ColorOf("A").a, 0.25f);
    EXPECT_EQ(app.Get<SpriteRenderer>("B")->OwnMaterial().GetFloat("_Phase"), 0);
}

}  // namespace
