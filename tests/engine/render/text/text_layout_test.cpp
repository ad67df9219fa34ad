/*
 * Checks the text layout through the characters it places: where lines break, where pens stand,
 * how size shrinks to fit, and how markup becomes styled text. Most tests build a TextBlock with
 * Block and read the result back with Lines or from TextLayout::Of. The last two ask fonts
 * directly which characters they have and how wide these are.
 */
#include "engine/render/text/text_layout.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/render/text/markup.h"
#include "engine/scene/resources.h"
#include "support/engine/test_app.h"

namespace engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    /// At this size an ideograph is 10 wide.
    TextBlock Block(std::string text, Vec2 size) const {
        return {.text = text, .font = Font::Default(), .area = {{0, 0}, size}, .size = 10};
    }

    /// The characters, with "|" where a new line begins.
    static std::string Lines(const TextBlock& block) {
        const auto characters = TextLayout::Of(block).characters;
        std::u32string lines;
        for (size_t i = 0; i < characters.size(); ++i) {
            // A new line shows only as a change of pen height between neighbouring characters.
            if (i > 0 && characters[i].pen.y != characters[i - 1].pen.y) {
                lines += '|';
            }
            lines += characters[i].character;
        }
        return base::ToUtf8(lines);
    }

    support::TestApp app;
};

TEST_F(TextLayoutTest, BreaksLinesAsEachScriptExpects) {
    for (const std::string lines :
         {"one two |three", "an well-|known", "mmmmm|mm", "a\r\n|\n|b", "一二三四|五",
          "一二三|四。五", "一二三|「四」", "一……二|三", "あいう|ちょっと", "一二|Emberline",
          "가나 |다라마", "oh |vraiment ?"}) {
        // The bars are taken out for the input and must come back at the breaks. Width 46 holds
        // four ideographs (40) but not five (50). In "一二三四。五" the full stop would come fifth and
        // may not begin a line, so 四 moves down with it.
        EXPECT_EQ(Lines(Block(base::ReplaceAll(lines, "|", ""), {46, 100})), lines);
    }
}

TEST_F(TextLayoutTest, AlignsAndSpacesWithoutCountingWhatTrails) {
    TextBlock block = Block("一二 \r\n三", {100, 100});
    block.alignment = TextAlignment::BottomRight;
    block.letterSpacing = 0.5f;
    block.lineSpacing = 2;
    const TextLayout layout = TextLayout::Of(block);
    // The first line measures 10 + 5 + 10 = 25, with a letter spacing of half the size, so it
    // starts at 100 - 25 = 75. The trailing blank and the spacing after the last letter add
    // nothing.
    EXPECT_EQ(layout.characters.front().pen, Vec2(75, 27.5f));
    EXPECT_EQ(layout.characters.back().pen, Vec2(90, 2.5f));
}

TEST_F(TextLayoutTest, ShrinksToFitButNotBelowItsLeast) {
    TextBlock block = Block("一二三四五", {40, 13});
    EXPECT_TRUE(TextLayout::Of(block).overflows);
    block.minSize = 9;
    // At size 9 the five ideographs still need 45 of the 40 available.
    EXPECT_TRUE(TextLayout::Of(block).overflows);
    block.minSize = 5;
    EXPECT_FALSE(TextLayout::Of(block).overflows);
    // One line of five fits 40 at size 8 at most, so the accepted range runs from 7.6 to 8.
    EXPECT_NEAR(TextLayout::Of(block).characters[0].size, 7.8, 0.2);

    block = Block("Einstellungen", {45, 100});
    block.minSize = 5;
    EXPECT_EQ(Lines(block), "Einstellungen") << "rather than break a word";
}

TEST_F(TextLayoutTest, MarkupNestsAndEscapedOrBrokenTagsStayText) {
    const auto styled =
        ParseMarkup("<color=#ff0000>a<size=30><color=ink>b</color>c</size></color>d");
    ASSERT_EQ(styled.size(), 4u);
    // The inner colour ends with its own tag, so "c" is red again and still has size 30.
    EXPECT_EQ(styled[1].color, Color::Black());
    EXPECT_EQ(styled[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(styled[2].size, 30);
    EXPECT_FALSE(styled[3].color || styled[3].size);

    const std::string hostile = "</color><size=900>&lt;&";
    // An unmatched end, a negative size, an unknown colour, an unknown tag and a lone bracket.
    const std::string broken = "1<2 </size><size=-1><color=x><b><";
    TextBlock block = Block("<color=red>" + EscapeMarkup(hostile) + "</color>" + broken, {999, 99});
    block.markup = true;
    EXPECT_EQ(Lines(block), hostile + broken);
}

TEST_F(TextLayoutTest, EveryFontOfTheGameCoversAllItsLanguages) {
    const auto fonts = The<Resources>().LoadAll<Font>("Font");
    ASSERT_FALSE(fonts.empty());
    for (const auto& font : fonts) {
        for (const char32_t character : std::u32string_view(U"aßçñłż¿烬燼あ한。")) {
            EXPECT_TRUE(font->Has(character)) << font->Name() << " " << int(character);
        }
        // A private-use code point, which shows that Has can also answer no.
        EXPECT_FALSE(font->Has(U'\U0010FFFD'));
    }
}

TEST_F(TextLayoutTest, AFontThatIsNotInstalledIsReportedOnceAndReplaced) {
    app.WriteAsset("Font/Lost.yaml", "families: [No Such Family]");
    const auto font = The<Resources>().Load<Font>("Font/Lost");
    EXPECT_GT(font->Advance('a', 10), 0);
    // A second character needs the missing family again, yet only one error may be logged.
    EXPECT_GT(font->Advance('b', 10), 0);
    EXPECT_THAT(app.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Font/Lost.yaml")));
}

}  // namespace
}  // namespace engine
