/*
 * Draws small scenes through PictureTest and reads pixels back, to hold how a material's values,
 * shader and blending end up on the screen. Assets are written into the test app before the Show
 * that names them; Show loads the scene and takes a picture, and a change made to live objects
 * afterwards needs another Shoot to be seen. The grain tests compare whole runs of pixels with an
 * earlier picture, and the last test loads the game's real assets instead.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "picture.h"
#include "support/source_folder.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Materials = PictureTest;

// `most` is inclusive and holds for each channel alone; alpha is not compared.
MATCHER_P4(IsWithin, most, r, g, b, "") {
    return std::abs(arg.r - r) <= most && std::abs(arg.g - g) <= most &&
           std::abs(arg.b - b) <= most;
}

TEST_F(Materials, HandTheirValuesToTheShaderSharedOrOwned) {
    // `_Index` 1 picks 0.5 from `_Reds`, so red is 128, and `_Ink` gives green 255. `_Blue` is
    // missing here and reads as 0 unless a renderer sets it. The list fills two of the shader's
    // four elements.
    app.WriteAsset("Material/Mix.yaml", "{_Index: 1, _Reds: [0, 0.5], _Ink: '#00ff00'}");
    app.WriteAsset("Material/Mix.frag", R"(
        uniform int _Index;
        uniform float _Reds[4];
        uniform vec4 _Ink;
        uniform float _Blue;
        vec4 Shade() { return vec4(_Reds[_Index], _Ink.g, _Blue, 1.0); })");
    Show(R"(
- {name: Own, at: [-2, 0], SpriteRenderer: {Sprite: Sprite/Square, Material: Material/Mix, MaterialValues: {_Blue: 1}}}
- {name: Shared, SpriteRenderer: {Sprite: Sprite/Square, Material: Material/Mix}}
- {at: [2, 0], SpriteRenderer: {Sprite: Sprite/Square, Material: Material/Mix}}
)");
    EXPECT_THAT(At(-2, 0), IsAbout(128, 255, 255));
    EXPECT_THAT(At(0, 0), IsAbout(128, 255, 0));
    // The two sprites that share the material go out in one draw call; the one with a value of its
    // own needs a second.
    EXPECT_EQ(The<Graphics>().DrawCalls(), 2);

    // A change to the shared material shows on both sprites that use it, but not on Own, whose
    // green stays 255. In turn, Own's `_Index` of 0 turns its red to 0 and leaves the others at
    // 128.
    app.Get<SpriteRenderer>("Shared")->SharedMaterial()->SetColor("_Ink", Color::Black());
    app.Get<SpriteRenderer>("Own")->OwnMaterial().SetInt("_Index", 0);
    Shoot();
    EXPECT_THAT(At(-2, 0), IsAbout(0, 255, 255));
    EXPECT_THAT(At(2, 0), IsAbout(128, 0, 0));
}

TEST_F(Materials, WithABrokenShaderGiveOneErrorAndDrawPlainly) {
    app.WriteAsset("Material/Bad.yaml", "_Color: '#0000ff'");
    // The unknown name stands on the second line, and the error must say so: lines are counted as
    // in the asset, whatever is put before it for compiling.
    app.WriteAsset("Material/Bad.frag", "vec4 Shade() {\n  return nonsense;\n}");
    Show("- SpriteRenderer: {Sprite: Sprite/Square, Material: Material/Bad}");
    // A second picture, since an error raised again for each frame would show up as two. Blue
    // proves that the plain drawing still takes `_Color` from the material.
    Shoot();
    EXPECT_EQ(At(0, 0), Blue);
    EXPECT_THAT(app.log.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("Material/Bad.frag"), HasSubstr("0:2("))));
}

TEST_F(Materials, GrainIsLightAndStill) {
    Show(R"(
- SpriteRenderer: {Sprite: Sprite/Square, Size: 20, Color: "#808080"}
- Grain: {}
)");
    // The first 200 pixels are one row of the picture, and the sprite of 20 units covers all of
    // it.
    const std::vector before(picture.Pixels(), picture.Pixels() + 200);
    const auto [darkest, lightest] = std::ranges::minmax(before, {}, &Pixel::g);
    // The grain moves the grey of 128 by about 4 either way.
    EXPECT_NEAR(darkest.g, 124, 2);
    EXPECT_NEAR(lightest.g, 132, 2);
    // Time moves on, yet the pixels must be exactly equal: the grain does not flicker.
    app.Step();
    Shoot();
    EXPECT_EQ(std::vector(picture.Pixels(), picture.Pixels() + 200), before);

    // A background that nothing covers is grained too.
    Show("- Grain: {}");
    // The same grey as the sprite's #808080, so the row must match the one taken with the sprite.
    Camera::Main()->Background = Color::FromBytes(128, 128, 128);
    Shoot();
    EXPECT_EQ(std::vector(picture.Pixels(), picture.Pixels() + 200), before);
}

// Each layer mixes in its own share of the grain: stacked, they must give the grained picture of
// the colour that they make together, as one grain laid over all of it would.
TEST_F(Materials, LayersTakeTheirShareOfTheGrain) {
    app.WriteAsset("Material/Glow.yaml", "{}");
    app.WriteAsset("Material/Glow.frag", "#pragma blend add\nvec4 Shade() { return tint; }");
    struct Case {
        std::string layer;
        std::string together;
    };
    // Half red over #808080 gives (255 + 128) / 2 = 192 and 128 / 2 = 64, thus #c04040. The glow
    // adds up: 80 + 30, 80 + 20 and 80 + 10 in hex make #b0a090.
    const Case cases[] = {
        {R"({SpriteRenderer: {Sprite: Sprite/Square, Size: 20, Color: ["#ff0000", 0.5], SortingOrder: 1}})",
         "#c04040"},
        {R"({SpriteRenderer: {Sprite: Sprite/Square, Size: 20, Color: "#302010", Material: Material/Glow, SortingOrder: 1}})",
         "#b0a090"},
    };
    const std::string under =
        R"(- {SpriteRenderer: {Sprite: Sprite/Square, Size: 20, Color: "#808080"}}
- Grain: {}
)";
    for (const Case& item : cases) {
        Show(under + "- " + item.layer);
        const std::vector stacked(picture.Pixels(), picture.Pixels() + 400);
        Show(R"(- {SpriteRenderer: {Sprite: Sprite/Square, Size: 20, Color: ")" + item.together +
             "\"}}\n- Grain: {}");
        for (std::size_t i = 0; i < stacked.size(); ++i) {
            const Pixel one = picture.Pixels()[i];
            // Layers are rounded one by one, so a difference of 2 is allowed. The first pixel
            // beyond it ends the test, which spares hundreds of like messages.
            ASSERT_THAT(stacked[i], IsWithin(2, one.r, one.g, one.b)) << item.layer << " at " << i;
        }
    }
}

TEST_F(Materials, AllOfTheGamesShadersMaterialsAndSpritesLoad) {
    const auto assets = support::SourceFolder() / "assets";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        const auto extension = entry.path().extension();
        // Assets are named by their path below the folder without extension, as in Material/Mix.
        const std::string name = entry.path().lexically_relative(assets).replace_extension();
        if (extension == Shader::Extension) {
            const auto shader = The<Resources>().Load<Shader>(name);
            EXPECT_TRUE(shader && The<Graphics>().Compiles(*shader)) << name;
        } else if (extension == Sprite::Extension) {
            // Material files share their extension with other assets, such as animations, so the
            // folder decides too.
            EXPECT_TRUE(The<Resources>().Load<Sprite>(name)) << name;
        } else if (extension == Material::Extension && name.starts_with("Material/")) {
            EXPECT_TRUE(The<Resources>().Load<Material>(name)) << name;
        }
    }
}

}  // namespace
}  // namespace engine
