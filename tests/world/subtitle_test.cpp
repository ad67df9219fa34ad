/*
 * Checks that subtitles advance by distance walked or by the clock, survive changes of language
 * and fit on the screen. The fixture loads the finale's screen with two pipelines: Walked takes
 * its start from the figure, and Timed has a fixed start and a first line that moves on by itself.
 * Tests start a pipeline through SubtitleManager or show single lines through SubtitleText, then
 * compare the current key, the text and its alpha.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "shell/flow/game_manager.h"
#include "shell/ui/localization_manager.h"
#include "support/game/playtest.h"
#include "support/game/stage.h"

namespace {

class Subtitles : public testing::Test {
protected:
    Subtitles() {
        game.StartScene(support::Stage("[]", R"(
- template: Prefab/Finale/Screen
  SubtitleManager:
    subtitleText: Subtitle
    player: Player
    subtitlePipelines:
      - name: Walked
        autoSetStartPosition: true
        startPosition: [-100, 0]
        subtitles: [{key: Finale_Run, time: 1}, {key: Finale_Turn, time: 0.4}, {key: Finale_Road}]
      - name: Timed
        startPosition: [1, 0]
        subtitles:
          - {key: Finale_High, time: 1, autoNext: true}
          - {key: Finale_Low, time: 0.2}
          - {key: No_Such_Key}
)"));
        // The expected sentences are English, so the language is fixed here rather than left to
        // the game's default.
        game.Play("call GameManager.SetLanguage en_us");
        line = game.Get<engine::Text>("Subtitle");
    }

    std::string Key() const { return game.Query("SubtitleText.currentKey"); }

    // `line` refers to a component inside the game, so it is declared after it and destroyed
    // before it.
    support::Playtest game;
    engine::Ref<engine::Text> line;
};

TEST_F(Subtitles, WalkedLinesWaitForTheFigure) {
    // Five seconds of standing still must not move the text on, although the first line's time is
    // 1.
    game.Play("call Player:x 2\ncall SubtitleManager.Play Walked\nwait 5");
    EXPECT_EQ(line->GetText(), "I run, and it runs.");
    EXPECT_EQ(line->Alpha(), 1);

    game.Play("hold right\nuntil SubtitleText.currentKey == Finale_Turn");
    // The time of a line is turned into distance at 5 units a second. From x = 2 the first line
    // lasts 5 * 1 units, to 7, and the second 5 * 0.4, to 9; the rest is the tolerance for frames.
    // The configured start of -100 is ignored because autoSetStartPosition is true.
    EXPECT_NEAR(game.Number("Player:x"), 7.05, 0.06);
    game.Play("until SubtitleText.currentKey == Finale_Road");
    EXPECT_NEAR(game.Number("Player:x"), 9.05, 0.06);
}

TEST_F(Subtitles, ATimedLineGoesByTheClockAndStillCountsTowardsTheWalk) {
    // An unknown pipeline name must leave the manager able to play the next one.
    game.Play("call SubtitleManager.Play Nothing\ncall SubtitleManager.Play Timed\nwait 0.9");
    EXPECT_EQ(Key(), "Finale_High");
    game.Play("wait 0.2");
    EXPECT_EQ(Key(), "Finale_Low");

    // Both lines count from the start at x = 1: 1 + 5 * 1 + 5 * 0.2 = 7, although the first went
    // by the clock.
    game.Play("hold right\nuntil SubtitleText.currentKey == No_Such_Key");
    EXPECT_NEAR(game.Number("Player:x"), 7.05, 0.06);
    EXPECT_EQ(line->GetText(), "");
}

TEST_F(Subtitles, AHiddenLineIsTranslatedUnseenAndAFadeOutSparesTheNextLine) {
    game.Play("call SubtitleText.Appear Finale_Run\nwait 1\ncall SubtitleText.Disappear\nwait 1");
    EXPECT_EQ(line->GetText(), "");
    // The faded line's text is empty, but its key is kept, so the new language fills it in while
    // alpha stays 0.
    game.Play("call GameManager.SetLanguage de_de");
    EXPECT_EQ(line->GetText(), "Ich renne, und es rennt.");
    EXPECT_EQ(line->Alpha(), 0);

    // The fade out is asked for on a line that is already hidden; whatever it leaves running must
    // not wipe the line shown half a second later.
    game.Play(R"(call SubtitleText.Disappear
                 wait 0.5
                 call SubtitleText.Appear Finale_Turn
                 wait 2)");
    EXPECT_EQ(line->GetText(), "Also drehe ich mich um.");
    EXPECT_EQ(line->Alpha(), 1);
}

TEST_F(Subtitles, EveryLineOfTheFinaleFitsInEveryLanguage) {
    // The keys are read once, while English is set, so a line without a translation shows up as
    // empty text instead of being left out of the loop.
    const auto english = shell::GameManager::Instance->localizationManager->Entries();
    for (int language = 0; language < shell::LANGUAGECOUNT; ++language) {
        const std::string name = shell::LanguageName(static_cast<shell::LanguageEnum>(language));
        game.Play("call GameManager.SetLanguage " + name);
        for (const auto& [key, text] : english) {
            if (key.starts_with("Finale_") || key.starts_with("Ending_")) {
                SCOPED_TRACE(name + " " + key);
                game.Play("call SubtitleText.Appear " + key);
                EXPECT_NE(line->GetText(), "");
                EXPECT_FALSE(line->Overflows());
                EXPECT_EQ(line->MissingGlyphs(), "");
            }
        }
    }
}

}  // namespace
