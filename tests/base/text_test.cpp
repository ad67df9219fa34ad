/*
 * Checks conversion between the Unicode encodings, the handling of malformed input, splitting and
 * trimming, and strict number parsing.
 */
#include "base/text.h"

#include <gmock/gmock.h>

namespace base {
namespace {

using testing::ElementsAre;

TEST(Text, ConvertsBetweenTheEncodings) {
    EXPECT_EQ(ToUtf16("aé中😀"), u"aé中😀");
    EXPECT_EQ(ToUtf32("aé中😀"), U"aé中😀");
    EXPECT_EQ(ToUtf8(u"aé中😀"), "aé中😀");
    EXPECT_EQ(ToUtf8(U"aé中😀"), "aé中😀");
    // 中 takes one UTF-16 unit and 😀 takes two, hence 3.
    EXPECT_EQ(Utf16Length("中😀"), 3u);
}

TEST(Text, MalformedInputBecomesTheReplacementCharacter) {
    EXPECT_EQ(SanitizeUtf8("a\xFFz"), "a\uFFFDz");
    // A sequence cut off after two of its three bytes yields one replacement character, not one
    // per byte.
    EXPECT_EQ(SanitizeUtf8("cut \xE4\xB8"), "cut \uFFFD");
    EXPECT_EQ(ToUtf16("\xF0"), u"\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xDC00, u'a', 0xD800}), "\uFFFDa\uFFFD");
    EXPECT_EQ(ToUtf8(std::u32string{0x110000, 0xD800}), "\uFFFD\uFFFD");
}

TEST(Text, SplitsTrimsAndReplaces) {
    EXPECT_THAT(Split("|a||b|", "|"), ElementsAre("", "a", "", "b", ""));
    // A pair \r\n is one break, and the final newline adds no empty line, whereas Split keeps
    // empty ends.
    EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
    EXPECT_EQ(Trim("\u3000\t a b\u00A0\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, NumbersAreParsedStrictly) {
    EXPECT_EQ(ParseInt("+12"), 12);
    EXPECT_EQ(ParseInt<std::int16_t>("-32768"), -32768);
    EXPECT_EQ(ParseInt<std::int16_t>("32768"), std::nullopt);
    EXPECT_EQ(ParseDouble("-1.5e2"), -150);
    for (const char* text : {"", " 1", "1 ", "1x", "+-1", "0x10", "1,5", "nan", "inf", "1e999"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
        EXPECT_EQ(ParseDouble(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace base
