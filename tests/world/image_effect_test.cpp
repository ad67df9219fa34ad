/*
 * Checks the full-screen effects by the colours of single pixels. ShowThrough builds a scene with
 * plain cameras and puts the effect on the main one, so that each source of the picture has its
 * own colour: green from the main camera, blue from Regular, white from Layer. Tests that change
 * the scene afterwards must call Shoot again, since pixels are read from the last picture taken.
 */
#include "../engine/render/picture.h"
#include "engine/render/particle_system.h"
#include "world/camera/cameras_controller.h"
#include "world/effects/blend_effect.h"
#include "world/effects/meta_ball.h"
#include "world/effects/scrolling_effect.h"

namespace {

using namespace world;

/// The main camera sees only green. The camera Regular sees blue, and Layer a white square from
/// -2 to 2 on nothing.
class ImageEffects : public PictureTest {
protected:
    // The effect's text continues the main camera's YAML, so a second component in it needs a new
    // line and two spaces, as in "\n  BlurEffect: {}". The nodes come after it as entries of their
    // own.
    void ShowThrough(const std::string& effect, const std::string& nodes = "") {
        app.LoadScene(R"(
- {name: Regular, Camera: {Depth: -1, TargetSize: [200, 100], Layers: [], Background: "#0000ff"}}
- {name: Layer, Camera: {Depth: -1, TargetSize: [200, 100], Layers: [5], Background: clear}}
- {name: Square, layer: 5, SpriteRenderer: {Sprite: Sprite/Square, Size: [4, 4]}}
- name: Camera
  tag: MainCamera
  Camera: {Layers: [0], Background: "#00ff00"}
  )" + effect + "\n" + nodes);
        app.Step();
        Shoot();
    }
};

TEST_F(ImageEffects, BlendLaysTheLayerOverTheRegularPictureOrElseItsOwnCamerasPicture) {
    const struct {
        const char* regular;
        Pixel under;
        Pixel blended;
    } cases[] = {{", RegularCamera: Regular", Blue, {64, 64, 255, 255}},
                 {"", Green, {64, 255, 64, 255}}};
    // A quarter of white over blue gives 0.25 * 255, about 64, in red and green and leaves blue
    // full. At x 5 the layer is empty, so the picture below must come through unchanged.
    for (const auto& [regular, under, blended] : cases) {
        SCOPED_TRACE(regular);
        ShowThrough(
            fmt::format("BlendEffect: {{BlendEffectShader: Material/Blend, BlendAmount: "
                        "0.25, BlendLayerCamera: Layer{}}}",
                        regular));
        EXPECT_THAT(At(0, 0), IsAbout(blended.r, blended.g, blended.b));
        EXPECT_EQ(At(5, 0), under);
        const auto effect = app.Get<BlendEffect>("Camera");
        // Two calls must give the same material, not a new one each time.
        EXPECT_EQ(effect->material(), effect->material());
    }
}

TEST_F(ImageEffects, ARefusedOrMissingShaderLeavesThePictureAlone) {
    app.WriteAsset("Material/Broken.frag", "no shader at all");
    ShowThrough(
        "BlendEffect: {BlendEffectShader: Material/Broken, BlendLayerCamera: Layer,"
        " RegularCamera: Regular}\n  BlurEffect: {}");
    EXPECT_EQ(At(0, 0), Green);
    // The refused shader is reported once, and the blur without a shader adds no error. The
    // picture stays green although a regular camera is named, so neither effect has painted.
    EXPECT_EQ(app.log.TakeErrors().size(), 1u);
    EXPECT_FALSE(app.Get<BlendEffect>("Camera")->material());
}

TEST_F(ImageEffects, BlurSpreadsTheForegroundByItsRadius) {
    // At this height, 72 pixels of 720 are one unit.
    ShowThrough(
        "BlurEffect: {BlurEffectShader: Material/Blur, BlurRadius: 72, Iteration: 48,"
        " ForegroundCamera: Layer, RegularCamera: Regular}",
        "- CamerasController: {FinalCamera: Camera, AutoAdaptScreenRes: false, ZoomSmoothTime: "
        "0.1}");
    EXPECT_EQ(At(0, 0), White);
    // The radius is 1 unit and the square's edge lies at 2. Points 0.5 inside and 0.5 outside get
    // shares that add up to full white, 200 + 55 = 255, while 3.6 is out of reach. Blurring only
    // spreads the white, so its area stays 4 * 4 = 16.
    EXPECT_NEAR(At(1.5f, 0).r, 200, 30);
    EXPECT_NEAR(At(0, 2.5f).r, 55, 30);
    EXPECT_EQ(At(3.6f, 0), Blue);
    EXPECT_NEAR(WhiteArea(), 16, 0.5);

    // A zoom brings it into focus.
    CamerasController::Instance()->Zoom();
    // Twice the smoothing time, so that the zoom is over and the edges are sharp again.
    app.Run(0.2);
    Shoot();
    EXPECT_EQ(PartlyCoveredPixels(), 0);
}

TEST_F(ImageEffects, ScrollingSlidesEachForegroundAtItsOwnSpeedOverTheCamerasOrItsOwnPicture) {
    // Without the cameras, the foregrounds are laid over what the main camera sees: a square that
    // is in the middle once the camera has moved.
    const struct {
        const char* cameras;
        const char* nodes;
        Pixel middle;
        Pixel behind;
    } cases[] = {{", RegularCamera: Layer, BackGroundCamera: Regular", "", White, Blue},
                 {"", "- {at: [2, 0], SpriteRenderer: {Sprite: Sprite/Square, Size: [2, 2]}}",
                  White, Green}};
    for (const auto& [cameras, nodes, middle, behind] : cases) {
        SCOPED_TRACE(cameras);
        ShowThrough(fmt::format("ScrollingEffect: {{ScrollingShader: Material/Scrolling, "
                                "NearSpeed: 0.1, FarSpeed: 0.05{}}}",
                                cameras),
                    nodes);
        // A dot in the lower of two rows, which is the lowest fifth of the view.
        const auto stripe = [](Pixel color) {
            // Twenty texels across a view of 20 units make each 1 unit wide, and two rows in the
            // lowest 2 units make each 1 high. The dot thus covers x -10 to -9 and y -5 to -4.
            Bitmap pixels(20, 2, {0, 0, 0, 0});
            pixels.At(0, 1) = color;
            return std::make_shared<Texture>(pixels, Texture::Filter::Nearest);
        };
        const auto effect = app.Get<ScrollingEffect>("Camera");
        effect->ForegroundNearTexture = stripe(Red);
        effect->ForegroundFarTexture = stripe(Black);
        Shoot();
        // Both dots lie here before the camera moves, and the near one covers the far one.
        EXPECT_EQ(At(-9.5f, -4.5f), Red);
        EXPECT_EQ(At(-9.5f, -3.5f), behind);
        EXPECT_EQ(At(-9.5f, 0), behind);

        app.NodeAt("Camera")->SetX(2);
        Shoot();
        // The camera's 2 units shift the near texture by 2 * 0.1 = 0.2 of its width, or 4 units,
        // and the far one by 2. The textures repeat, so the dots from -9.5 come back in on the
        // right at 6.5 and 8.5.
        EXPECT_EQ(At(6.5f, -4.5f), Red);
        EXPECT_EQ(At(8.5f, -4.5f), Black);
        EXPECT_EQ(At(0, 0), middle);
        EXPECT_EQ(At(-9.5f, -4.5f), behind);
    }
}

TEST_F(ImageEffects, MetaBallJoinsDropsThatAreNearAndNothingElse) {
    ShowThrough(
        "MetaBall: {MetaBallShader: Material/MetaBall, ReplaceShader: Material/LiquidSpot,"
        " SplashMat: Material/Splash, LiquidCamera: Liquid, RegularCamera: .}",
        R"(
- {name: Liquid, Camera: {Background: clear}}
- {at: [-6, 0], SpriteRenderer: &drop {Sprite: Sprite/Square, Size: [4, 4], Material: Material/Splash}}
- {at: [-3.7, 0], SpriteRenderer: *drop}
- {at: [6, 0], SpriteRenderer: *drop})");
    // The effect has this camera drawn on request, so it must not also draw by itself.
    EXPECT_FALSE(app.Get<Camera>("Liquid")->IsEnabled());
    // This point is 1.15 from the centres of two drops, whose sum is enough to fill it. The point
    // at 7.25 is 1.25 from a single drop and stays empty, although the drop's sprite reaches to 8.
    EXPECT_THAT(At(-4.85f, 0), IsAbout(60, 60, 60));
    EXPECT_EQ(At(7.25f, 0), Green);
    EXPECT_EQ(At(0, 0), Green);
}

TEST_F(ImageEffects, MetaBallPaintsOnlyWhileADropIsInTheAir) {
    // The emitter stands after the effect, so that the effect looks before a burst is thrown.
    ShowThrough(
        "MetaBall: {MetaBallShader: Material/MetaBall, ReplaceShader: Material/LiquidSpot,"
        " SplashMat: Material/Splash, LiquidCamera: Liquid, RegularCamera: .}",
        R"(
- {name: Liquid, Camera: {Background: clear}}
- name: Drops
  ParticleSystem: {Material: Material/Splash, PlayOnEnable: false, BurstCount: 2,
                   StartSpeed: [0, 0], StartSize: 4, Lifetime: [0.3, 0.3]})");
    const auto effect = app.Get<MetaBall>("Camera");
    EXPECT_FALSE(effect->PreparePass());

    app.Get<ParticleSystem>("Drops")->Play();
    app.Step();
    Shoot();
    EXPECT_TRUE(effect->PreparePass());
    EXPECT_THAT(At(0, 0), IsAbout(60, 60, 60));

    // Longer than a drop's life of 0.3 s, so the air is empty again. The skipped pass must not
    // leave a request behind.
    app.Run(0.4);
    Shoot();
    EXPECT_FALSE(effect->PreparePass());
    EXPECT_FALSE(app.Get<Camera>("Liquid")->HasRequest());
    EXPECT_EQ(At(0, 0), Green);
}

}  // namespace
