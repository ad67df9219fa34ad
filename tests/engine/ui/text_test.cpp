/*
 * Checks that the preferred width and height of a text follow its words, font size, wrapping and
 * rectangle.
 */
#include "engine/ui/text.h"
#include "engine/ui/rectangle.h"
#include "ui_test.h"

namespace engine {
namespace {

using TextTest = UiTest;

// The sizes are kept between measurements, so each must follow whatever they were measured for.
TEST_F(TextTest, PreferredSizesFollowTheWordsTheirSizeAndTheWidthToWrapAt) {
    Load("\n  - {name: Words, Rectangle: {Size: 200}, Text: {Text: ab, FontSize: 20}}");
    const auto words = app.Get<Text>("Words");
    const float pair = words->PreferredWidth();
    // With a width of zero the comparisons below could pass for a text that measures nothing.
    ASSERT_GT(pair, 0);
    EXPECT_EQ(words->PreferredWidth(), pair);

    words->SetText("abab");
    EXPECT_NEAR(words->PreferredWidth(), 2 * pair, 2);
    words->FontSize = 40;
    EXPECT_NEAR(words->PreferredWidth(), 4 * pair, 4);

    words->FontSize = 20;
    words->SetText("ab ab ab ab ab ab ab ab ab ab ab ab");
    const auto rectangle = app.Get<Rectangle>("Words");
    rectangle->SetWidth(200);
    const float wide = words->PreferredHeight();
    rectangle->SetWidth(50);
    // The narrower rectangle forces more lines, though nothing was set on the text itself.
    EXPECT_GT(words->PreferredHeight(), 1.5f * wide);
    words->Wrap = false;
    // A single line is lower, so at 200 the words already took more than one.
    EXPECT_LT(words->PreferredHeight(), wide);
}

}  // namespace
}  // namespace engine
