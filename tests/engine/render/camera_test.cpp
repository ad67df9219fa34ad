/*
 * Renders small scenes through cameras and checks single pixels, texture memory and draw calls.
 * Shoot draws a frame into picture; At reads it at a place in the world, while picture.At takes
 * pixels counted from the top left. The screen is 200 x 100 pixels, and with the default camera a
 * unit is 10 pixels. Several tests measure TextureBytes, since what they guard is when a camera
 * may do without a screen-sized texture.
 */
#include "engine/render/camera.h"

#include "engine/render/image_pass.h"
#include "engine/scene/resources.h"
#include "picture.h"

namespace engine {
namespace {

using Cameras = PictureTest;

// Hands back the same material for every frame, so a test can supply a pass as bare shader source.
class FixedPass final : public ImagePass {
public:
    std::shared_ptr<Material> PreparePass() override { return material; }

    std::shared_ptr<Material> material;
};

// Passes run in the order in which they are added, each on the main camera.
void AddPass(const std::string& source) {
    Camera::Main()->GetNode().AddComponent<FixedPass>().material =
        std::make_shared<Material>(std::make_shared<Shader>("a pass", source));
}

TEST_F(Cameras, DrawInTheirViewportWhereTheySayThingsAre) {
    Show("- {at: [3, 3], SpriteRenderer: {Sprite: Sprite/Square}}");
    const Ref<Camera> camera = Camera::Main();
    // Covers pixels 100 to 199 across and the lower 80 rows, which are rows 20 to 99 of the
    // picture.
    camera->Viewport = {{0.5f, 0}, {1, 0.8f}};
    camera->OrthographicSize = 4;
    camera->Background = {0, 0, 1};
    camera->GetNode().SetPosition({2, 1});
    camera->GetNode().SetRotation(90);
    Shoot();

    // The size is half the height, so the view is 8 high, and 8 * 100 / 80 = 10 wide.
    EXPECT_EQ(camera->ViewSize(), Vec2(10, 8));
    // The point is (1, 2) from the camera, which the quarter turn makes 2 right and 1 down. At 10
    // pixels a unit from the viewport's centre (150, 40) that gives (170, 30).
    EXPECT_LT(glm::distance(camera->WorldToScreen({3, 3}), Vec2(170, 30)), 1e-3);
    EXPECT_LT(glm::distance(camera->ScreenToWorld({170, 30}), Vec2(3, 3)), 1e-3);
    // Screen y counts up and picture rows count down, so y = 30 is row 70.
    EXPECT_EQ(picture.At(170, 70), White);
    // The viewport's top left pixel, followed by its neighbours just outside, which the camera
    // must leave alone.
    EXPECT_EQ(picture.At(100, 20), Blue);
    EXPECT_EQ(picture.At(99, 20), Black);
    EXPECT_EQ(picture.At(100, 19), Black);
}

TEST_F(Cameras, ImagePassesChainAndABrokenOneIsLeftOut) {
    Show(R"(- {at: [3, 2], SpriteRenderer: {Sprite: Sprite/Square, Color: "#ff0000"}})");
    AddPass("vec4 Shade() { return MainTexture(vec2(1.0 - uv.x, uv.y)); }");
    AddPass("broken");
    AddPass("vec4 Shade() { return MainTexture(uv).grba; }");
    Shoot();
    // The first pass mirrors the square from x = 3 to -3 and the last swaps red and green. Both
    // show only if the chain goes on past the broken pass.
    EXPECT_EQ(At(-3, 2), Green);
    EXPECT_EQ(At(3, 2), Black);
    EXPECT_EQ(app.log.TakeErrors().size(), 1u);
}

TEST_F(Cameras, WithAnImagePassKeepNoScreenfulForItWhileTheySeeNothing) {
    Show(R"(- {name: Card, layer: 3, SpriteRenderer: {Sprite: Sprite/Square, Color: "#00ff00"}})");
    Camera::Main()->Background = {0, 0, 1};
    // Turns blue into red and green into blue, so the result tells which colour the pass was
    // given.
    AddPass("vec4 Shade() { return MainTexture(uv).brga; }");
    Shoot();
    // The pass reads the background; besides the screen's own picture a pixel is enough for it.
    constexpr std::size_t Screenful = 200 * 100 * 4;
    EXPECT_EQ(At(0, 0), Red);
    // The 100 spare bytes leave room for a few pixels at 4 bytes each, but not for a second
    // screenful.
    EXPECT_LT(The<Graphics>().TextureBytes(), Screenful + 100);

    app.NodeAt("Card")->SetLayer(0);
    Shoot();
    EXPECT_EQ(At(0, 0), Blue);
    EXPECT_EQ(At(1, 1), Red);
    // Now the pass has a real picture to read, which needs a screenful of its own.
    EXPECT_GE(The<Graphics>().TextureBytes(), 2 * Screenful);

    // Once the camera sees nothing again, the screenful goes.
    app.NodeAt("Card")->SetLayer(3);
    Shoot();
    Shoot();
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_LT(The<Graphics>().TextureBytes(), Screenful + 100);
}

TEST_F(Cameras, KeepNoScreenfulForAnImagePassThatDoesNotReadTheirPicture) {
    Show(R"(- {SpriteRenderer: {Sprite: Sprite/Square, Color: "#00ff00"}})");
    AddPass("vec4 Shade() { return vec4(uv.x, 0.0, 1.0, 1.0); }");
    Shoot();
    constexpr std::size_t Screenful = 200 * 100 * 4;
    EXPECT_THAT(At(-9.9f, 0), IsAbout(0, 0, 255));
    EXPECT_THAT(At(9.9f, 0), IsAbout(255, 0, 255));
    EXPECT_LT(The<Graphics>().TextureBytes(), Screenful + 100);
}

TEST_F(Cameras, LayAPassThatReadsNoPictureOverWhatTheySeeWithoutAScreenfulForIt) {
    Show(R"(- {at: [-3, 0], SpriteRenderer: {Sprite: Sprite/Square, Color: "#00ff00"}}
- {at: [3, 0], SpriteRenderer: {Sprite: Sprite/Square, Color: "#00ff00"}})");
    // Half-covering blue on the right half of the view, and nothing on the left.
    AddPass("vec4 Shade() { return vec4(0.0, 0.0, 0.5, 0.5) * step(0.5, uv.x); }");
    Shoot();
    constexpr std::size_t Screenful = 200 * 100 * 4;
    EXPECT_EQ(At(-3, 0), Green);
    // The pass's colour counts as already multiplied by its alpha: half the green stays, and the
    // full 0.5 of blue is added. Multiplying again would give a blue of 64.
    EXPECT_THAT(At(3, 0), IsAbout(0, 128, 128));
    EXPECT_THAT(At(6, 0), IsAbout(0, 0, 128));
    EXPECT_LT(The<Graphics>().TextureBytes(), Screenful + 100);
}

TEST_F(Cameras, PaintTrailsIntoAGlobalTextureWithAReplacementShader) {
    app.WriteAsset("Material/Spot.yaml", "");
    app.WriteAsset("Material/Spot.frag",
                   "#pragma tag RenderType Spot\nvec4 Shade() { return tint; }");
    app.WriteAsset("Material/Trail.frag",
                   "#pragma tag RenderType Spot\nvec4 Shade() { return vec4(0, 1, 0, 1); }");
    app.WriteAsset("Material/Reveal.yaml", "");
    app.WriteAsset("Material/Reveal.frag", R"(
        uniform sampler2D _Trail;
        vec4 Shade() { return texture(_Trail, ViewportUv()); })");
    // Painter is disabled, so it draws only when RenderOnce is called, and it does not clear, so
    // its strokes add up. Its target has the same 2:1 shape as the screen, which lets Reveal show
    // each stroke where it was painted.
    Show(R"(
- {name: Painter, Camera: {enabled: false, Layers: [1], Clears: false, TargetSize: [100, 50]}}
- {name: Spot, layer: 1, at: [0, 2], SpriteRenderer: {Sprite: Sprite/Square, Material: Material/Spot}}
- {layer: 1, at: [-4, 0], SpriteRenderer: {Sprite: Sprite/Square}}
- {SpriteRenderer: {Sprite: Sprite/Square, Size: 20, Material: Material/Reveal}}
)");
    const auto painter = app.Get<Camera>("Painter");
    The<Graphics>().Globals().SetTexture("_Trail", painter->TargetTexture);
    for (const float x : {0, 4}) {
        app.NodeAt("Spot")->SetX(x);
        // The shader stands in for those whose RenderType tag matches its own. The plain square at
        // x = -4 has no such tag and is left out.
        painter->RenderOnce({The<Resources>().Load<Shader>("Material/Trail"), "RenderType"});
        Shoot();
    }
    // The first stroke must outlast the second.
    EXPECT_EQ(At(0, 2), Green);
    EXPECT_EQ(At(4, 2), Green);
    EXPECT_EQ(At(-4, 0), Black);

    painter->TargetTexture->Clear();
    Shoot();
    EXPECT_EQ(WhiteArea(), 0);
}

TEST_F(Cameras, WhileOffLetAPictureThatTheyDrawFromClearLeaveTheDevice) {
    app.WriteAsset("Material/Show.yaml", "");
    app.WriteAsset("Material/Show.frag", R"(
        uniform sampler2D _Picture;
        vec4 Shade() { return texture(_Picture, ViewportUv()); })");
    Show(R"(
- {name: Fresh, Camera: {Depth: -1, Layers: [1], TargetSize: [100, 50]}}
- {name: Trail, Camera: {Layers: [1], Clears: false, TargetSize: [100, 50]}}
- {layer: 1, at: [3, 2], SpriteRenderer: {Sprite: Sprite/Square, Color: "#00ff00"}}
- {name: Shown, active: false, SpriteRenderer: {Sprite: Sprite/Square, Size: 20, Material: Material/Show}}
)");
    const auto fresh = app.Get<Camera>("Fresh");
    The<Graphics>().Globals().SetTexture("_Picture", fresh->TargetTexture);
    const std::size_t drawn = The<Graphics>().TextureBytes();
    for (const char* name : {"Fresh", "Trail"})
        app.Get<Camera>(name)->SetEnabled(false);
    // Together the two loops place the release after frame 170 and no later than frame 190.
    for (int frame = 0; frame < 170; ++frame)
        Shoot();
    EXPECT_EQ(The<Graphics>().TextureBytes(), drawn) << "a moment off is not enough";
    for (int frame = 0; frame < 20; ++frame)
        Shoot();
    // What a camera that draws over its last picture keeps must stay.
    EXPECT_EQ(The<Graphics>().TextureBytes(), drawn - 100 * 50 * 4);

    // Back on, it draws its picture anew.
    fresh->SetEnabled(true);
    app.NodeAt("Shown")->SetActive(true);
    Shoot();
    EXPECT_EQ(At(3, 2), Green);
    EXPECT_EQ(At(-3, 2), Black);
}

TEST_F(Cameras, WhatLiesUnderAnOpaqueScreenfulIsLeftUndrawn) {
    struct Case {
        std::string cover;
        testing::Matcher<Pixel> edge;  // at the lower left corner
        int drawCalls;
    };
    // The view is 20 x 10 units. A cover of 19.8 leaves one pixel column bare at each side, so
    // what lies beneath must be drawn, as it must under a half-clear cover. The circle on top
    // accounts for the last draw call in each case.
    for (const auto& [cover, edge, drawCalls] : std::vector<Case>{
             {"Size: [20, 10], Color: '#0000ff'", testing::Eq(Blue), 2},
             {"Size: [30, 30], Color: '#0000ff'", testing::Eq(Blue), 2},
             {"Size: [19.8, 10], Color: '#0000ff'", testing::Eq(Red), 3},
             {"Size: [20, 10], Color: '#0000ff80'", IsAbout(128, 0, 127), 3},
         }) {
        SCOPED_TRACE(cover);
        // Its own material keeps it out of the cover's draw call.
        app.WriteAsset("Material/Beneath.yaml", "");
        app.WriteAsset("Material/Beneath.frag", "vec4 Shade() { return vec4(1, 0, 0, 1); }");
        // The doubled braces come out of the format as single ones; the lone pair takes the cover.
        Show(fmt::format(R"(
- {{SpriteRenderer: {{Sprite: Sprite/Square, Size: 20, Material: Material/Beneath}}}}
- {{SpriteRenderer: {{Sprite: Sprite/Square, SortingOrder: 1, {}}}}}
- {{SpriteRenderer: {{Sprite: Sprite/Circle, SortingOrder: 2}}}}
)",
                         cover));
        EXPECT_THAT(picture.At(0, 99), edge);
        EXPECT_EQ(At(0, 0), White);
        EXPECT_EQ(The<Graphics>().DrawCalls(), drawCalls);
    }
}

}  // namespace
}  // namespace engine
