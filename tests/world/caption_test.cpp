/*
 * Checks when captions appear, where on the screen they stand, and that their words fit in ten
 * languages. The placement tests build one small scene per case, bring the figure into the
 * caption's stretch, wait until the line is fully opaque and only then read which side it took.
 * The language tests take their input from the game's own assets, the English text file and the
 * level scenes, so new captions and levels are covered without a change here. They switch the
 * language in a running scene and measure the texts again after each switch.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "support/game/playtest.h"
#include "support/game/stage.h"
#include "support/source_folder.h"
#include "world/performance/caption.h"

namespace {

TEST(Captions, ShowOnlyWithinTheirStretch) {
    support::Playtest game;
    game.StartScene(support::Stage(
        "[]",
        "- {template: Prefab/Caption, at: [5, 0], Caption: {Key: Caption_1_Leap, Width: 6}}"));
    // The figure starts outside the stretch of 6 around x = 5, so the line has to be invisible
    // after a second of standing still. Walking on then leads through the stretch and out at its
    // far side, which must both show and hide the line.
    game.Play(R"(
        wait 1
        expect Caption/Canvas/Line:CanvasGroup.Alpha == 0
        hold right
        until Caption/Canvas/Line:CanvasGroup.Alpha == 1 within 1.2
        until Caption/Canvas/Line:CanvasGroup.Alpha == 0 within 1.2
    )");
}

// A case puts at most one thing near the words and says whether it drives them to the top. The
// lamp at x = 1 would be in the way for a camera at 0 but not for one at 20, so it fails a caption
// that judges by an outdated view. The trigger has a collider in the right place but no picture,
// so it must not count.
TEST(Captions, StandAtTheTopWhereTheBottomOfTheViewHoldsSomethingOfTheWay) {
    struct Case {
        const char* what;
        const char* nodes;
        bool atTheTop;
    };
    // The view is moved to x = 20 before the figure walks in: there, the words at the bottom cover
    // y = -7 to -5.3.
    for (const auto& [what, nodes, atTheTop] : std::initializer_list<Case>{
             {"nothing", "", false},
             {"a lamp", "- {template: Prefab/Checkpoint, at: [21, -5.6]}", true},
             {"a lamp where the view was", "- {template: Prefab/Checkpoint, at: [1, -5.6]}", false},
             {"a ledge", "- {template: Prefab/Ledge, at: [18, -5.6]}", true},
             // Its underside is a little above the words, which would touch it.
             {"a ledge just clear of the words", "- {template: Prefab/Ledge, at: [20, -4.98]}",
              true},
             {"a trigger that draws nothing",
              "- {at: [20, -6], BoxCollider: {Size: [6, 1], IsTrigger: true}}", false},
         }) {
        SCOPED_TRACE(what);
        // A new game for each case, so that no caption keeps the side it chose in the case before.
        support::Playtest game;
        game.StartScene(support::Stage("[]", std::string(nodes) +
                                                 "\n- {template: Prefab/Caption, at: [20, -3], " +
                                                 "Caption: {Key: Caption_1_Leap, Width: 6}}"));
        // The camera moves first and gets 0.1 s to arrive; the figure enters the stretch only
        // after that. In the other order the caption could choose its side from the view around x
        // = 0.
        game.Play(R"(
            call CameraRig:at [20, 0]
            wait 0.1
            call Player:at [20, -3.5]
            until Caption/Canvas/Line:CanvasGroup.Alpha == 1 within 1
        )");
        EXPECT_EQ(game.Query("Caption:Caption.atTheTop"), atTheTop ? "true" : "false");
    }
}

TEST(Captions, NeverHideWhatThePlayerReadsWhereAPlaceIsFree) {
    struct Place {
        bool atTheTop;
        float y;
    };
    // The ground at the bottom sends the words away from there.
    const auto placeOf = [](const std::string& nodes) {
        support::Playtest game;
        game.StartScene(support::Stage(
            "[]", nodes +
                      "- {template: Prefab/Ground, at: [0, -5.4], SolidSprite: {Width: 30}}\n"
                      "- {template: Prefab/Caption, Caption: {Key: Caption_5_Share, Width: 6}}"));
        game.Play("until Caption/Canvas/Line:CanvasGroup.Alpha == 1 within 1");
        return Place{game.Query("Caption:Caption.atTheTop") == "true",
                     std::stof(game.Query("Caption/Canvas/Line:y"))};
    };
    // The height at the top with nothing there is the yardstick for the cases below. It is
    // asserted, since comparing with it means nothing if the words did not go to the top.
    const Place top = placeOf("");
    ASSERT_TRUE(top.atTheTop);

    enum class Band { Bottom, Top, BelowThePool };
    struct Case {
        const char* what;
        const char* nodes;
        Band band;
    };
    // The cases rank what the words may cover. Ground below the pool does not keep them from
    // standing there, but a lamp in the same place does. With the top taken by a lamp or a spark,
    // they go back to the bottom although the ground is there, so covering ground is the lesser
    // evil.
    for (const auto& [what, nodes, band] : std::initializer_list<Case>{
             {"the pool", "- {template: Prefab/EmotionPool}\n", Band::BelowThePool},
             {"the pool, with ground just below it",
              "- {template: Prefab/EmotionPool}\n- {template: Prefab/Ground, at: [0, 4.4], "
              "SolidSprite: {Width: 8, Height: 1}}\n",
              Band::BelowThePool},
             {"the pool, with a lamp just below it",
              "- {template: Prefab/EmotionPool}\n- {template: Prefab/Checkpoint, at: [0, 4.4]}\n",
              Band::Bottom},
             {"a spark at the top", "- {template: Prefab/Spark, at: [0, 6.2]}\n", Band::Bottom},
         }) {
        SCOPED_TRACE(what);
        const Place place = placeOf(nodes);
        // Standing below the pool still counts as the top; only the height tells the two apart.
        EXPECT_EQ(place.atTheTop, band != Band::Bottom);
        if (band == Band::Top) {
            EXPECT_EQ(place.y, top.y);
        } else if (band == Band::BelowThePool) {
            // The words' band of 76 reaches down just as far as the pool's picture: to clear it,
            // they go down by all of that.
            EXPECT_LT(place.y, top.y - 76);
        }
    }
}

TEST(Captions, AllFitInEveryLanguage) {
    std::istringstream lines(
        *base::ReadFile(support::SourceFolder() / "assets/Language/en_us.txt"));
    std::string captions;
    for (std::string line; std::getline(lines, line);) {
        // Turns each caption line of the language file into one caption node. A line
        // "Caption_1_Leap=..." is cut at the equals sign and gives the key Caption_1_Leap. The two
        // leading spaces make the entry a child of the Captions node, under which the loop below
        // looks for the texts.
        if (line.starts_with("Caption_")) {
            const std::string key = line.substr(0, line.find('='));
            captions += "  - {template: Prefab/Caption, Caption: {Key: " + key + "}}\n";
        }
    }
    support::Playtest game;
    game.StartScene(support::Stage("[]", "- name: Captions\n  children:\n" + captions));

    for (const std::string language : {"en_us", "de_de", "fr_fr", "it_it", "es_es", "ja_jp",
                                       "ko_kr", "zh_cn", "zh_tw", "pl_pl"}) {
        game.Play("call GameManager.SetLanguage " + language);
        for (const auto& text : game.NodeAt("Captions")->GetComponentsInChildren<engine::Text>()) {
            SCOPED_TRACE(language + ": " + text->GetText());
            // An empty text could never overflow, so the glyph count makes sure there is something
            // to measure.
            EXPECT_GT(text->GlyphCount(), 0);
            EXPECT_FALSE(text->Overflows());
            EXPECT_EQ(text->MissingGlyphs(), "");
        }
    }
}

// A level may move a caption's line, and narrow it, to keep it on one side of what is drawn; the
// words must still fit the narrower line.
TEST(Captions, FitInEveryLanguageWhereTheLevelsNarrowThem) {
    const std::filesystem::path scenes = support::SourceFolder() / "assets/Scenes";
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        const std::string scene = entry.path().stem().string();
        // Loading a level and going through ten languages is slow work, so levels that move no
        // caption line are skipped by a plain text search. It matches this exact spelling only: a
        // scene that writes the same setting in another form or order is not checked.
        if (!scene.starts_with("Level") ||
            base::ReadFile(entry.path())->find("Line: {Rectangle: {Position: ") ==
                std::string::npos) {
            continue;
        }
        SCOPED_TRACE(scene);
        ++read;
        support::Playtest game;
        game.Play("start " + scene);
        for (const std::string language : {"en_us", "de_de", "fr_fr", "it_it", "es_es", "ja_jp",
                                           "ko_kr", "zh_cn", "zh_tw", "pl_pl"}) {
            game.Play("call GameManager.SetLanguage " + language);
            for (const auto& caption : engine::The<engine::Scenes>().FindComponents<world::Caption>(
                     engine::Search::All)) {
                const auto text = caption->Line->GetNode().GetComponent<engine::Text>();
                SCOPED_TRACE(language + ": " + text->GetText());
                EXPECT_FALSE(text->Overflows());
            }
        }
    }
    // Without this the test would pass with nothing checked if the scenes moved or the searched
    // spelling changed.
    EXPECT_GT(read, 0);
}

}  // namespace
