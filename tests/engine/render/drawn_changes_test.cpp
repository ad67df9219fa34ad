/*
 * Makes one change at a time to a crowded scene and checks that the frame drawn after it matches,
 * pixel for pixel, the same scene drawn from scratch. Shoot draws the frame that may reuse parts
 * of the last one, and DrawnWhole gives the one to compare it with. The steps build on each other,
 * so their order matters, and the whole list runs once with grain and once without.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "picture.h"

namespace engine {
namespace {

using DrawnChanges = PictureTest;

/// A picture of the scene drawn whole: a camera asked to draw once more leaves nothing of the
/// last frame to compare with.
Bitmap DrawnWhole() {
    Camera::Main()->RenderOnce();
    return The<Graphics>().Capture();
}

TEST_F(DrawnChanges, LeaveAFrameAsItWouldBeDrawnWhole) {
    app.WriteAsset("Material/Wave.yaml", "{_Amount: 0}");
    app.WriteAsset("Material/Wave.frag",
                   "uniform float _Amount;\n"
                   "vec4 Shade() { return vec4(fract(uv.x + _Amount), 0.5, 0.0, 1.0) * tint; }");
    // With the grain, a field covers each camera's clear; without it, the clears are drawn too.
    for (const char* grain : {"0.2", "0"}) {
        SCOPED_TRACE(std::string("grain ") + grain);
        Show(std::string("- Grain: {Strength: ") + grain + "}\n" + R"(
- {name: Card, at: [-3, 1], SpriteRenderer: {Sprite: Sprite/Circle, Size: 3, Color: "#ff0000"}}
- {name: Bar, at: [-2, 0], SpriteRenderer: {Sprite: Sprite/Square, Size: [5, 1], Color: ["#00ff00", 0.7]}}
- {name: Line, LineRenderer: {Points: [[-8, -4], [8, 4]], Width: 0.3}}
- {name: Wave, at: [5, -2], MeshRenderer: {Quad: [3, 2], Material: Material/Wave}}
- {name: Dot, at: [6, 3], SpriteRenderer: {Size: 2, Color: "#ffffff"}}
- {name: Small, at: [-7, 3], SpriteRenderer: {Size: 0.6, Color: "#ffffff"}}
- {name: Large, at: [7, -1], active: false, SpriteRenderer: {Size: 3, Color: "#ffffff", SortingOrder: 6}}
- {name: Overlay, Canvas: {ReferenceResolution: [200, 100], SortingOrder: 9}, children: [
    {name: Label, Rectangle: {Anchor: top-left, Size: [80, 20]}, Text: {Text: 余烬, FontSize: 14}}]}
- {name: Ground, at: [0, -4], SpriteRenderer: {Sprite: Sprite/Square, Size: [20, 4], Color: "#404040", SortingOrder: 5}}
)");
        // Kept in a variable so that a later step can change its pixels in place, without touching
        // the sprite or its renderer.
        auto dots = std::make_shared<Texture>(Bitmap(4, 4, {0, 0, 255, 255}));
        app.NodeAt("Dot")->GetComponent<SpriteRenderer>()->SetSprite(Sprite::Of(dots));
        // Stripes, drawn far smaller than they are, and then also larger elsewhere.
        Bitmap stripes(64, 64);
        // Blocks of 3 x 5 texels: (0, 0) is black, (3, 0) is magenta and (3, 5) is black again.
        // Detail this fine makes a different mipmap level show up as different pixels.
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x)
                stripes.At(x, y) =
                    (x / 3 + y / 5) % 2 ? Pixel{255, 0, 255, 255} : Pixel{0, 0, 0, 255};
        }
        const auto striped =
            Sprite::Of(std::make_shared<Texture>(std::move(stripes), Texture::Filter::Mipmapped));
        // At 0.6 units Small is about 6 pixels wide for 64 texels, while Large, at 3 units, is
        // about 30. The two share a texture but need different levels of it. Large stays inactive
        // until its own step.
        app.NodeAt("Small")->GetComponent<SpriteRenderer>()->SetSprite(striped);
        app.NodeAt("Large")->GetComponent<SpriteRenderer>()->SetSprite(striped);
        // The first frame has to exist before the steps start, or the first change would have
        // nothing to be compared with.
        Shoot();

        struct Step {
            const char* what;
            std::function<void()> change;
            /// What a texture keeps changes as it is drawn, so the pieces that it paints elsewhere,
            /// which were not drawn again, show it from the next frame on.
            bool isShownAFrameLater = false;
        };
        // Starts with no change at all, which must also give the same picture.
        const Step steps[] = {
            {"nothing", [] {}},
            {"a sprite moved",
             [&] {
                 app.NodeAt("Card")->SetPosition({-2.5f, 1.5f});
             }},
            {"a sprite recoloured",
             [&] {
                 app.NodeAt("Bar")->GetComponent<SpriteRenderer>()->SetColor({0, 0, 1, 0.5f});
             }},
            {"two that overlap change places",
             [&] { app.NodeAt("Card")->GetComponent<SpriteRenderer>()->SortingOrder = 2; }},
            {"a line hidden", [&] { app.NodeAt("Line")->SetActive(false); }},
            {"an overlay's text changed",
             [&] { app.NodeAt("Overlay/Label")->GetComponent<Text>()->SetText("线a"); }},
            {"a sprite grown under opaque ground",
             [&] {
                 app.NodeAt("Card")->GetComponent<SpriteRenderer>()->SetSize({6, 6});
             }},
            {"the ground raised",
             [&] {
                 // The ground's top goes from y = -2 to -1 and now hides the foot of Card, which
                 // has reached down to -1.5 since it grew.
                 app.NodeAt("Ground")->SetPosition({0, -3});
             }},
            {"a uniform changed",
             [&] {
                 // Shifts the red ramp by a quarter of the quad's width, while the quad itself
                 // stays where it is.
                 app.NodeAt("Wave")->GetComponent<MeshRenderer>()->OwnMaterial().SetFloat("_Amount",
                                                                                          0.25f);
             }},
            {"a texture drawn larger elsewhere too", [&] { app.NodeAt("Large")->SetActive(true); },
             true},
            {"a texture's pixels changed",
             [&] {
                 dots->SetPixels(Bitmap(4, 4, {255, 255, 0, 255}));
             }},
            {"the background changed",
             [] {
                 Camera::Main()->Background = {0.2f, 0.1f, 0.3f};
             }},
            {"the camera moved",
             [] {
                 Camera::Main()->GetNode().SetPosition({0.5f, 0});
             }},
            {"the camera's viewport shrunk",
             [] {
                 // The right fifth of the screen, 40 pixels wide, falls outside the view, and
                 // nothing of the last frame may linger there.
                 Camera::Main()->Viewport = {{0, 0}, {0.8f, 1}};
             }},
            {"the camera's viewport moved",
             [] {
                 // Now the left fifth is given up and the right one is taken back, while the view
                 // keeps its size.
                 Camera::Main()->Viewport = {{0.2f, 0}, {1, 1}};
             }},
            {"the line back", [&] { app.NodeAt("Line")->SetActive(true); }},
        };
        for (const Step& step : steps) {
            step.change();
            Shoot();
            // The frame that first draws Large may leave Small as it was; the second one has to
            // bring it up to date.
            if (step.isShownAFrameLater)
                Shoot();
            // Must come after Shoot, because drawing whole first would leave nothing of the change
            // to test.
            const Bitmap whole = DrawnWhole();
            // Compared without a margin, unlike colours checked with IsAbout. The message gives
            // the step and the index, where index 250 is column 50 of row 1.
            for (int i = 0; i < 200 * 100; ++i)
                ASSERT_EQ(picture.Pixels()[i], whole.Pixels()[i]) << step.what << " at " << i;
            // Drawn whole, so that the next step's frame has this one to compare with.
            Shoot();
        }
    }
}

}  // namespace
}  // namespace engine
