#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/ui/text.h"
#include "support/game/playtest.h"
#include "support/game/stage.h"
#include "support/source_folder.h"

namespace {

TEST(Captions, ShowOnlyWithinTheirStretch) {
    support::Playtest game;
    game.StartScene(support::Stage(
        "[]",
        "- {template: Prefab/Caption, at: [5, 0], Caption: {Key: Caption_1_Leap, Width: 6}}"));
    game.Play(R"(
        wait 1
        expect Caption/Canvas/Line:CanvasGroup.Alpha == 0
        hold right
        until Caption/Canvas/Line:CanvasGroup.Alpha == 1 within 1.2
        until Caption/Canvas/Line:CanvasGroup.Alpha == 0 within 1.2
    )");
}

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
             {"a trigger that draws nothing",
              "- {at: [20, -6], BoxCollider: {Size: [6, 1], IsTrigger: true}}", false},
         }) {
        SCOPED_TRACE(what);
        support::Playtest game;
        game.StartScene(support::Stage("[]", std::string(nodes) +
                                                 "\n- {template: Prefab/Caption, at: [20, -3], " +
                                                 "Caption: {Key: Caption_1_Leap, Width: 6}}"));
        game.Play(R"(
            call CameraRig:at [20, 0]
            wait 0.1
            call Player:at [20, -3.5]
            until Caption/Canvas/Line:CanvasGroup.Alpha == 1 within 1
        )");
        EXPECT_EQ(game.Query("Caption:Caption.atTheTop"), atTheTop ? "true" : "false");
    }
}

TEST(Captions, StandBelowThePoolAtTheTopWhereThatHidesLess) {
    // The ground at the bottom sends the words to the top.
    const auto heightAtTheTop = [](const std::string& nodes) {
        support::Playtest game;
        game.StartScene(support::Stage(
            "[]", nodes +
                      "- {template: Prefab/Ground, at: [0, -5.4], SolidSprite: {Width: 30}}\n"
                      "- {template: Prefab/Caption, Caption: {Key: Caption_5_Share, Width: 6}}"));
        game.Play("until Caption/Canvas/Line:CanvasGroup.Alpha == 1 within 1");
        EXPECT_EQ(game.Query("Caption:Caption.atTheTop"), "true");
        return std::stof(game.Query("Caption/Canvas/Line:y"));
    };
    const float plain = heightAtTheTop("");
    // The words' band of 76 reaches down just as far as the pool's picture: to clear it, they go
    // down by all of that.
    EXPECT_LT(heightAtTheTop("- {template: Prefab/EmotionPool}\n"), plain - 76);
    // Unless more lies just below the picture than the picture itself.
    EXPECT_EQ(heightAtTheTop("- {template: Prefab/EmotionPool}\n- {template: Prefab/Ground, at: "
                             "[0, 4.4], SolidSprite: {Width: 8, Height: 1}}\n"),
              plain);
}

TEST(Captions, AllFitInEveryLanguage) {
    std::istringstream lines(
        *base::ReadFile(support::SourceFolder() / "assets/Language/en_us.txt"));
    std::string captions;
    for (std::string line; std::getline(lines, line);) {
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
            EXPECT_GT(text->GlyphCount(), 0);
            EXPECT_FALSE(text->Overflows());
            EXPECT_EQ(text->MissingGlyphs(), "");
        }
    }
}

}  // namespace
