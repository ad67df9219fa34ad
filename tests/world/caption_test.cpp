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
