/*
 * Draws small scenes and checks single pixels, the covered area or the whole encoded picture. Show
 * loads and draws a scene; a change made after it needs another Shoot before the picture is read.
 * At takes world units from the middle of the view, which is 10 units high, so on a canvas with a
 * reference of 100 ten units make one of the world.
 */
#include "../render/picture.h"

#include "engine/render/text/font_face.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/system_fonts.h"
#include "engine/scene/resources.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using UiPictureTest = PictureTest;

TEST_F(UiPictureTest, CanvasesLieBehindAmongAndOverTheSprites) {
    Show(R"(
- {Canvas: {ReferenceResolution: [200, 100], SortingOrder: -9}, children: [
    {Rectangle: {Anchor: top-left, Size: 20}, Image: {Color: "#ffffff"}}]}
- {Canvas: {Mode: Camera, SortingOrder: -1}, Image: {Color: "#ff0000"}}
- {at: [30, 0], SpriteRenderer: {Sprite: Sprite/Square, Size: 4, Color: "#00ff00"}}
- {at: [31, 0], scale: 0.01, Rectangle: {Size: 100}, Canvas: {Mode: World, SortingOrder: 1},
   Image: {Color: "#0000ff"}}
)");
    // The camera moves to the sprite at 30, and the first two canvases have to come along with it.
    app.NodeAt("Camera")->SetX(30);
    Shoot();
    // This canvas has order -9 and the red one -1, yet the white corner shows: a canvas on the
    // screen lies over one in Camera mode, whatever their orders.
    EXPECT_EQ(At(-9, 4), White);
    EXPECT_EQ(At(9.9f, -4.9f), Red);
    // The sprite covers the red canvas, whose order is below zero.
    EXPECT_EQ(At(-1, 0), Green);
    // A size of 100 at scale 0.01 is one unit wide, around 31, and order 1 puts it over the
    // sprite.
    EXPECT_EQ(At(1, 0), Blue);
}

TEST_F(UiPictureTest, ShapesGroupsAndClipsCoverTheRightArea) {
    // The box is 8 by 6 world units, or 48. Radius 20 is 2 units and takes (4 - Pi) * 2 * 2 off
    // the corners. Outline 10 leaves out the inner 6 by 4. Radius 999 is held to half the height,
    // 3, so the outline is two strips of 2 by 1 and a ring of Pi * (9 - 4). Nested alphas
    // multiply, 48 * 0.25 = 12, and the clip leaves 8 by 2.
    const std::pair<std::string, double> cases[] = {
        {"Image: {}", 48},
        {"Image: {Radius: 20}", 48 - (4 - Pi) * 4},
        {"Image: {Outline: 10}", 48 - 24},
        {"Image: {Radius: 999, Outline: 10}", 4 + Pi * (9 - 4)},
        {"Image: {Sprite: Sprite/Square, KeepAspect: true}", 36},
        {"CanvasGroup: {Alpha: 0.5}, children: [{CanvasGroup: {Alpha: 0.5}, Image: {}}]", 12},
        {"Clip: {}, children: [{Rectangle: {Size: [999, 20]}, Image: {}}]", 16},
    };
    for (const auto& [content, area] : cases) {
        Show("- {Canvas: {ReferenceResolution: 100}, children: [{Rectangle: {Size: [80, 60]}, " +
             content + "}]}");
        EXPECT_NEAR(WhiteArea(), area, 0.3) << content;
    }
}

TEST_F(UiPictureTest, TextIsAsSharpOnAScaledCanvasAndOutlivesAFullAtlas) {
    Show("- {Canvas: {ReferenceResolution: 100}, Text: {Text: 余a, FontSize: 60}}");
    const std::string unscaled = picture.EncodePng();
    EXPECT_GT(WhiteArea(), 4);

    GlyphAtlas& atlas = The<GlyphAtlas>();
    const auto firstPage = atlas.Page();
    // Each further glyph takes room until the atlas has to change to another page.
    for (char32_t character = U'一'; atlas.Page() == firstPage; ++character) {
        atlas.Find(Font::Default()->GlyphOf(character), 300, 0);
    }
    EXPECT_GT(atlas.Page()->Height(), firstPage->Height());
    // 15 of 25 is the same share of the height as 60 of 100, so both pictures must be equal byte
    // for byte.
    Show("- {Canvas: {ReferenceResolution: 25}, Text: {Text: 余a, FontSize: 15}}");
    // EXPECT_EQ would print both encoded pictures on a failure.
    EXPECT_TRUE(picture.EncodePng() == unscaled);
    // The page grew for the scene that ended; the next one starts on a page of the first size.
    EXPECT_EQ(atlas.Page()->Height(), firstPage->Height());
}

TEST_F(UiPictureTest, AScenesShownTextsKeepOnlyTheirFontFacesOpenAndDrawAsBefore) {
    const auto showTexts = [&](const std::vector<std::string>& fonts, const std::string& hidden) {
        std::string canvas = "- {Canvas: {ReferenceResolution: 100}, children: [";
        for (const std::string& font : fonts) {
            canvas += "{Text: {Text: Hé余ab, FontSize: 20, Font: Font/" + font + "}},";
        }
        Show(canvas + hidden + "]}");
        // The faces are swept as the scene's first frame is drawn.
        app.Step();
        Shoot();
        return picture.EncodePng();
    };
    const std::string serif = showTexts({"Serif"}, "");
    showTexts({"Default", "Sans", "SansBold", "Serif", "TitilliumWeb-Light", "JosefinSans-Regular",
               "NotoSerifKR-Light", "GenYoMinTW-Regular"},
              "");
    // Counted with eight fonts on show, as a measure for the single font below.
    const int many = The<SystemFonts>().OpenFaces();
    // A panel that does not show keeps no face open.
    showTexts({"Sans"}, "{active: false, Text: {Text: 余, Font: Font/Serif}}");
    const int few = The<SystemFonts>().OpenFaces();
    EXPECT_LT(few, many);
    EXPECT_GE(few, 1);
    const auto serifFaces = The<Resources>().Load<Font>("Font/Serif")->Faces();
    EXPECT_FALSE(serifFaces.front()->IsOpen());
    // The face of Serif was closed a moment ago, so this drawing has to open it again and still
    // match the first one.
    EXPECT_TRUE(showTexts({"Serif"}, "") == serif);
    EXPECT_TRUE(serifFaces.front()->IsOpen());

    // A closed face rasterises as it did while open.
    FontFace& face = *Font::Default()->Faces().front();
    const unsigned glyph = face.IndexOf(U'g');
    const std::string open = face.Rasterise(glyph, 31, 0.25f).pixels.EncodePng();
    face.Close();
    EXPECT_FALSE(face.IsOpen());
    EXPECT_EQ(face.IndexOf(U'g'), glyph);
    EXPECT_TRUE(face.Rasterise(glyph, 31, 0.25f).pixels.EncodePng() == open);
}

struct RedSecondGlyph : Component, MeshEffect {
    void ModifyMesh(std::vector<Vertex>& vertices) override {
        seen = vertices.size();
        for (size_t i = 0; i < seen; ++i) {
            // Six vertices make one glyph, so i / 6 is 1 for vertices 6 to 11. The rest turn
            // clear, and a colour set by markup is overwritten too.
            vertices[i].color = i / 6 == 1 ? Color{1, 0, 0, 1} : Color::Clear();
        }
    }

    size_t seen = 0;
};

TEST_F(UiPictureTest, MeshEffectGetsSixVerticesForEachInkedCharacter) {
    Show(R"(- {name: Words, Canvas: {ReferenceResolution: 100},
               Text: {Text: "■ <color=#00ff00>■</color>\r\n", Markup: true, FontSize: 60}})");
    EXPECT_EQ(At(-3.5f, 0), White);
    EXPECT_EQ(At(3.5f, 0), Green);

    const auto& effect = app.NodeAt("Words")->AddComponent<RedSecondGlyph>();
    Shoot();
    // Two squares of six vertices each: the space, the tags and the line break add none.
    EXPECT_EQ(effect.seen, 12u);
    EXPECT_EQ(app.Get<Text>("Words")->GlyphCount(), 2);
    // The first square is clear now, so the background shows.
    EXPECT_EQ(At(-3.5f, 0), Black);
    EXPECT_EQ(At(3.5f, 0), Red);
}

}  // namespace
}  // namespace engine
