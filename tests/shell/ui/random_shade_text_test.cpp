/*
 * Checks a text effect by counting the glyphs of each colour in the mesh that the text builds.
 * Load sets up a one-node scene with the wanted fields, and the tests then call the effect and
 * step the app frame by frame.
 */
#include "shell/ui/widgets/random_shade_text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/engine/test_app.h"

namespace shell {
namespace {

class RandomShadeTextTest : public testing::Test {
protected:
    void Load(std::string_view words, std::string_view fields) {
        app.LoadScene(fmt::format(R"(
- name: Line
  Canvas: {{}}
  Text: {{Text: "{}"}}
  RandomShadeText: {{RedColor: "#ff0000", BlackColor: "#0000ff", {}}})",
                                  words, fields));
        // LoadScene leaves the components created but not started; this frame starts them.
        app.Step();
        text = app.Get<Text>("Line");
        effect = app.Get<RandomShadeText>("Line");
    }

    int GlyphsDrawnIn(Color color) {
        // A glyph is two triangles, so six vertices. The comparison includes alpha, so a faded
        // glyph does not count as Red.
        return std::ranges::count(text->BuildMesh(), color, &Vertex::color) / 6;
    }

    void ChangeText(std::string words) {
        text->SetText(std::move(words));
        effect->TextInit();
    }

    static constexpr Color Red{1, 0, 0, 1};
    static constexpr Color Dark{0, 0, 1, 1};

    support::TestApp app;
    Ref<Text> text;
    Ref<RandomShadeText> effect;
};

TEST_F(RandomShadeTextTest, GlyphsComeAndGoOneInEachInterval) {
    Load("a 字", "RedProportion: 1");
    EXPECT_EQ(GlyphsDrawnIn(Red), 0);
    effect->Appear();
    app.Run(0.9);
    EXPECT_EQ(GlyphsDrawnIn(Red), 1);
    app.Run(0.2);
    EXPECT_EQ(GlyphsDrawnIn(Red), 2);

    app.Run(1);
    effect->Disappear();
    app.Run(1.1);
    EXPECT_EQ(GlyphsDrawnIn(Red.WithAlpha(0)), 2);
}

TEST_F(RandomShadeTextTest, ALongFrameShowsSeveralGlyphsButNoMoreThanAreLeft) {
    // 0.039 s over 7 glyphs is about 0.0056 s each, a third of a frame of 1/60 s. The loop counts
    // before it steps, so three must show as soon as Appear returns.
    Load("abcdefg", "AppearDuration: 0.039");  // three intervals to a frame
    effect->Appear();
    for (const int shown : {3, 6, 7, 7}) {
        EXPECT_EQ(GlyphsDrawnIn(Dark), shown);
        app.Step();
    }
}

TEST_F(RandomShadeTextTest, StaysShownOrHiddenAcrossAChangeEvenThroughAnEmptyText) {
    Load("", "AppearDuration: 0, DisappearOnAwake: false");
    effect->Disappear();
    effect->Appear();
    app.Step();
    ChangeText("abc");
    EXPECT_EQ(GlyphsDrawnIn(Dark), 3);

    effect->Disappear();
    // No frame runs after Disappear, so the new text must follow the last request.
    ChangeText("abcde");
    EXPECT_EQ(GlyphsDrawnIn(Dark), 0);
}

TEST_F(RandomShadeTextTest, AShareOfTheGlyphsIsRed) {
    Load(std::string(200, 'x'), "RedProportion: 0.25, DisappearOnAwake: false");
    // 200 * 0.25 is 50. Independent draws would have a standard deviation of about 6, so 20 leaves
    // room for chance.
    EXPECT_NEAR(GlyphsDrawnIn(Red), 50, 20);
    EXPECT_EQ(GlyphsDrawnIn(Red) + GlyphsDrawnIn(Dark), 200);
}

}  // namespace
}  // namespace shell
