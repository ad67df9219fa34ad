/*
 * Checks the card that covers a chapter change: its number, title, line of text and colours. The
 * first test goes through every language and chapter on one canvas, and the others pin down the
 * special cases of an unchosen language and of chapter 2.
 */
#include "shell/flow/cross_canvas.h"

#include "../shell_test.h"
#include "engine/ui/image.h"

namespace shell {
namespace {

using CrossCanvasTest = ShellTest;
using world::ColorType;

// Text passes if it is not empty, has a glyph for each character and fits its box; the failure
// message shows the text that overflowed.
void ExpectReadable(const Text& text) {
    EXPECT_NE(text.GetText(), "");
    EXPECT_EQ(text.MissingGlyphs(), "");
    EXPECT_FALSE(text.Overflows()) << text.GetText();
}

TEST_F(CrossCanvasTest, EveryCardIsCompleteInEveryLanguage) {
    Play("start Empty");
    CrossCanvas& canvas = *CrossCanvas::Instance;
    for (const auto& [language, name] : LocalizationManager::LanguageMap()) {
        Manager().SetLanguage(language);
        for (int chapter = 1; chapter <= GameManager::CHAPTERCOUNT; ++chapter) {
            SCOPED_TRACE(name + " " + std::to_string(chapter));
            canvas.CrossOutWithChapter(ColorType::Red, chapter);
            canvas.PlayChapterAnimation(chapter);
            game.GetDriver().Step();
            EXPECT_TRUE(canvas.ChapterNumber->GetSprite());
            ExpectReadable(*canvas.ChapterTitle);
            // The card has two texts per chapter, the opening line and the tip, and both must fit.
            for (const bool isTip : {false, true}) {
                canvas.SetChapterText(ColorType::Red, chapter, isTip);
                ExpectReadable(*canvas.ChapterText);
            }
        }
    }
}

TEST_F(CrossCanvasTest, TheTitleIsDrawnUntilALanguageIsChosen) {
    Play("start Empty");
    CrossCanvas& canvas = *CrossCanvas::Instance;
    const Color red = Color::FromBytes(241, 88, 54);

    canvas.CrossOutWithChapter(ColorType::Black, 3);
    // Image and text share the title's place, so exactly one may be visible: the image before a
    // language is chosen, the text afterwards. On a black card either one is red.
    EXPECT_TRUE(canvas.ChapterTitleImage->GetSprite());
    EXPECT_EQ(canvas.ChapterTitleImage->GetColor(), red);
    EXPECT_EQ(canvas.ChapterTitle->Alpha(), 0);

    Manager().SetLanguage(LanguageEnum::en_us);
    canvas.CrossOutWithChapter(ColorType::Black, 3);
    EXPECT_EQ(canvas.ChapterTitle->GetText(), "CIRCLING");
    EXPECT_EQ(canvas.ChapterTitle->GetColor(), red);
    EXPECT_EQ(canvas.ChapterTitleImage->Alpha(), 0);
}

TEST_F(CrossCanvasTest, TheSecondChapterOpensWithoutALine) {
    Play("start ChooseLevel \n call GameManager.LoadChapter 2 \n wait 1.5");
    // A single space instead of an empty string, which is why chapter 2 also passes
    // ExpectReadable.
    EXPECT_EQ(TextAt("ChapterText"), " ");
    EXPECT_EQ(CrossCanvas::Instance->ChapterAnimatorRecttransform->AnchoredPosition().y, -105);
}

}  // namespace
}  // namespace shell
