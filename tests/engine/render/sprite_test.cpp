#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "picture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Sprites = PictureTest;

/// Sprite/Halves: a square picture of `side` pixels, red on the left and blue on the right, drawn
/// at a tenth of a unit for each pixel.
void WriteHalves(support::TestApp& app, int side) {
    Bitmap pixels(side, side, Red);
    pixels.Paste(Bitmap(side / 2, side, Blue), side / 2, 0);
    app.WriteAsset("Sprite/Halves.png", pixels.EncodePng());
    app.WriteAsset("Sprite/Halves.svg", fmt::format(R"(<svg viewBox="0 0 {0} {0}"/>)", side * 10));
}

TEST_F(Sprites, AreDrawnBySortingOrderThenSceneOrderAndBlend) {
    Show(R"(
- {at: [1, 0], SpriteRenderer: {Sprite: Sprite/Square, Size: 2, Color: "#ff0000", SortingOrder: 1}}
- {SpriteRenderer: {Sprite: Sprite/Square, Size: [8, 4], Color: "#00ff00"}}
- {at: [3, 0], SpriteRenderer: {Sprite: Sprite/Square, Size: [8, 2], Color: "#0000ff80"}}
- {layer: 3, SpriteRenderer: {Sprite: Sprite/Square, Size: 20}}
- {active: false, SpriteRenderer: {Sprite: Sprite/Square, Size: 20}}
- {SpriteRenderer: {Sprite: Sprite/Square, Size: 20, enabled: false}}
)");
    EXPECT_EQ(At(1, 0), Red);
    EXPECT_EQ(At(-3, 0), Green);
    EXPECT_THAT(At(3, 0), IsAbout(0, 127, 128));
    EXPECT_EQ(At(0, 3), Black);
}

TEST_F(Sprites, TakePivotAndSlicingFromTheSvgAndCanFlip) {
    Bitmap pixels(30, 30, White);
    pixels.Paste(Bitmap(30, 10, Red), 0, 0);
    pixels.Paste(Bitmap(5, 20, Blue), 0, 10);
    app.WriteAsset("Sprite/Card.png", pixels.EncodePng());
    app.WriteAsset("Sprite/Card.svg", R"(<svg viewBox="0 -300 300 300"
        data-pivot="0 0" data-slice='100 0 0 50'/>)");
    Show("- {name: Card, SpriteRenderer: {Sprite: Sprite/Card}}");
    const auto card = app.Get<SpriteRenderer>("Card");
    EXPECT_EQ(card->Size(), Vec2(3, 3));

    card->SetSize({9, 4.5f});
    card->FlipX = true;
    Shoot();
    EXPECT_EQ(At(0.2f, 1), Black);
    EXPECT_EQ(At(-0.25f, 1), Blue);
    EXPECT_EQ(At(-0.9f, 3.3f), White);
    EXPECT_EQ(At(-8.8f, 3.7f), Red);
}

TEST_F(Sprites, HaveSmoothEdgesAndTheirTrueArea) {
    Show("- {SpriteRenderer: {Sprite: Sprite/Circle, Size: 8}}");
    EXPECT_NEAR(WhiteArea(), Pi * 3.96 * 3.96, 0.3);
    EXPECT_GT(PartlyCoveredPixels(), 100);

    Show("- {rotation: 20, SpriteRenderer: {Sprite: Sprite/Square, Size: [8, 2]}}");
    EXPECT_NEAR(WhiteArea(), 16, 0.1);
    EXPECT_GT(PartlyCoveredPixels(), 100);
}

TEST_F(Sprites, ReachAsFarBeyondTheirSizeAsTheirMaterialsOutset) {
    app.WriteAsset("Material/Wide.yaml", "_Outset: 0.5");
    // In world units, whatever the node's scale.
    Show(
        "- {at: [1, 0], scale: [2, 1], SpriteRenderer: {Sprite: Sprite/Square, Size: [2, 2], "
        "Material: Material/Wide}}");
    EXPECT_NEAR(WhiteArea(), 5 * 3, 0.1);
    EXPECT_EQ(At(3.4f, 1.4f), White);
    EXPECT_EQ(At(3.6f, 0), Black);
}

TEST_F(Sprites, ShowInsideOrOutsideMasks) {
    Show(R"(
- {name: Mask, SpriteMask: {Sprite: Sprite/Circle, Size: 4}}
- {SpriteRenderer: {Sprite: Sprite/Square, Size: 8, Color: "#ff0000", MaskInteraction: VisibleInsideMask}}
- {SpriteRenderer: {Sprite: Sprite/Square, Size: 6, Color: "#00ff00", MaskInteraction: VisibleOutsideMask}}
)");
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(1.8f, 1.8f), Green);
    EXPECT_EQ(At(3.5f, 0), Black);

    app.NodeAt("Mask")->SetActive(false);
    Shoot();
    EXPECT_EQ(At(0, 0), Green);
    EXPECT_EQ(At(3.5f, 0), Black);
}

TEST_F(Sprites, FollowChangesToTheirTexture) {
    Show("- {name: Code, SpriteRenderer: {Size: 4}}");
    const auto texture = std::make_shared<Texture>(Bitmap(2, 2, Red), Texture::Filter::Nearest);
    app.Get<SpriteRenderer>("Code")->SetSprite(Sprite::Of(texture));
    Shoot();
    texture->SetPixels(Bitmap(1, 1, Blue), 1, 0);
    Shoot();
    EXPECT_EQ(At(0.1f, 0.1f), Blue);
    EXPECT_EQ(At(0.1f, -0.1f), Red);

    texture->SetPixels(Bitmap(5, 3, Green));
    Shoot();
    EXPECT_EQ(At(1, 1), Green);
}

TEST_F(Sprites, FromAFileKeepTheirPictureAfterItIsUploadedAndFreed) {
    WriteHalves(app, 20);
    Show("- {name: Card, SpriteRenderer: {Sprite: Sprite/Halves, Size: 4}}");
    const std::shared_ptr<Texture> texture = app.Get<SpriteRenderer>("Card")->GetSprite()->texture;
    texture->filter = Texture::Filter::Nearest;

    // A change to part of it lands on the picture read again, not on an empty one.
    texture->SetPixels(Bitmap(10, 10, Green), 0, 0);
    Shoot();
    EXPECT_EQ(At(-1, 1), Green);
    EXPECT_EQ(At(-1, -1), Red);
    EXPECT_EQ(At(1, -1), Blue);
    EXPECT_EQ(texture->Pixels().At(15, 15), Blue);
}

TEST_F(Sprites, FromAFileDrawnSmallerKeepOnlyTheLevelsThatAreRead) {
    WriteHalves(app, 40);
    // At half its size, and at two thirds, sampling reads the picture halved once.
    Show("- {name: Card, SpriteRenderer: {Sprite: Sprite/Halves, Size: 2}}");
    const std::size_t halved = The<Graphics>().TextureBytes();
    EXPECT_THAT(At(-0.5f, 0), IsAbout(255, 0, 0));
    EXPECT_THAT(At(0.5f, 0), IsAbout(0, 0, 255));
    app.Get<SpriteRenderer>("Card")->SetSize({2.6f, 2.6f});
    Shoot();
    EXPECT_EQ(The<Graphics>().TextureBytes(), halved);

    // Drawn at its size, it is read again from its file, whose pixels were freed.
    app.Get<SpriteRenderer>("Card")->SetSize({4, 4});
    Shoot();
    // Four bytes a pixel, and no smaller levels while all of it is drawn at one level.
    EXPECT_EQ(The<Graphics>().TextureBytes() - halved, 40 * 40 * 4 - 20 * 20 * 4);
    EXPECT_THAT(At(-1.5f, 0), IsAbout(255, 0, 0));
    EXPECT_THAT(At(1.5f, 0), IsAbout(0, 0, 255));

    // Drawn at two sizes at once, it keeps the levels that both read, a third more.
    Show(R"(
- {SpriteRenderer: {Sprite: Sprite/Halves, Size: 4}}
- {at: [5, 0], SpriteRenderer: {Sprite: Sprite/Halves, Size: 1}}
)");
    EXPECT_EQ(The<Graphics>().TextureBytes() - halved, 40 * 40 * 16 / 3 - 20 * 20 * 4);
    EXPECT_THAT(At(4.7f, 0), IsAbout(255, 0, 0));
    EXPECT_THAT(At(5.3f, 0), IsAbout(0, 0, 255));
    EXPECT_THAT(At(-1.5f, 0), IsAbout(255, 0, 0));
}

TEST_F(Sprites, FromAFileDrawnALittleSmallerAreKeptAtTheSizeDrawnAndLookTheSame) {
    // Rings one to three pixels wide about a point off the centre: detail as fine as a picture
    // has, which a shrunk copy would blur or shift if it were not shrunk well.
    Bitmap pixels(44, 44);
    for (int y = 0; y < 44; ++y) {
        for (int x = 0; x < 44; ++x) {
            const int ring = static_cast<int>(std::hypot(x - 17.3, y - 22.6)) % 6;
            pixels.At(x, y) = ring < 2 ? Red : ring < 3 ? Pixel{255, 255, 255, 128} : Blue;
        }
    }
    app.WriteAsset("Sprite/Rings.png", pixels.EncodePng());
    app.WriteAsset("Sprite/Rings.svg", R"(<svg viewBox="0 0 440 440"/>)");
    // 44 pixels are 3 blocks of 16 once the last one is filled out, and each block becomes the
    // fewest pixels that are still no fewer than are drawn. It is kept larger as it is drawn
    // larger, and whole once it is drawn near its size.
    const struct {
        float size;
        int side;
    } cases[] = {{0.7f * 4.4f, 36}, {0.8f * 4.4f, 39}, {0.95f * 4.4f, 44}};
    Show("");
    const std::size_t before = The<Graphics>().TextureBytes();
    for (const auto& [size, side] : cases) {
        SCOPED_TRACE(size);
        Show(fmt::format("- {{name: Card, SpriteRenderer: {{Sprite: Sprite/Rings, Size: {}}}}}",
                         size));
        EXPECT_EQ(The<Graphics>().TextureBytes() - before, side * side * 4);
        const Bitmap kept = picture;
        const auto renderer = app.Get<SpriteRenderer>("Card");
        auto whole = std::make_shared<Sprite>(*renderer->GetSprite());
        whole->texture = std::make_shared<Texture>(pixels, Texture::Filter::Linear);
        renderer->SetSprite(whole);
        Shoot();
        double squares = 0;
        for (int i = 0; i < 200 * 100; ++i) {
            const Pixel a = kept.Pixels()[i], b = picture.Pixels()[i];
            for (const int d : {a.r - b.r, a.g - b.g, a.b - b.b})
                squares += d * d;
        }
        // As against a picture sampled from the whole, a peak signal to noise ratio of 30 dB is
        // where a keen eye begins to see a difference, on detail this fine.
        EXPECT_GT(10 * std::log10(255.0 * 255 / (squares / (200 * 100 * 3))), 30);
    }

    // Filled out to 32 pixels, one of 20 would be 30 at 15/16: it stays whole instead.
    WriteHalves(app, 20);
    Show("");
    const std::size_t empty = The<Graphics>().TextureBytes();
    Show("- {SpriteRenderer: {Sprite: Sprite/Halves, Size: 1.8}}");
    EXPECT_EQ(The<Graphics>().TextureBytes() - empty, 20 * 20 * 4);
}

TEST_F(Sprites, FromAFileTallerThanABandOfRowsGoUpInPlace) {
    // Its rows go up 64 at a time; the grey and red ones come after a band in colour.
    Bitmap pixels(20, 90, Red);
    pixels.Paste(Bitmap(20, 30, Blue), 0, 0);
    pixels.Paste(Bitmap(20, 30, {128, 128, 128, 255}), 0, 30);
    app.WriteAsset("Sprite/Tall.png", pixels.EncodePng());
    app.WriteAsset("Sprite/Tall.svg", R"(<svg viewBox="0 0 200 900"/>)");
    Show("- {SpriteRenderer: {Sprite: Sprite/Tall, Size: [2, 9]}}");
    EXPECT_EQ(At(0, 4.4f), Blue);
    EXPECT_EQ(At(0, 1.6f), Blue);
    EXPECT_THAT(At(0, 1.4f), IsAbout(128, 128, 128));
    EXPECT_THAT(At(0, -1.4f), IsAbout(128, 128, 128));
    EXPECT_EQ(At(0, -1.6f), Red);
    EXPECT_EQ(At(0, -4.4f), Red);
}

TEST_F(Sprites, FromAFileInShadesOfGreyKeepFewerChannelsAndLookTheSame) {
    struct Case {
        Pixel left, right;
        std::size_t bytesPerPixel;
    };
    for (const auto& [left, right, bytesPerPixel] : std::vector<Case>{
             {{255, 255, 255, 255}, {255, 255, 255, 64}, 1},
             {{255, 255, 255, 255}, {128, 128, 128, 200}, 2},
             {{255, 255, 255, 255}, {255, 128, 128, 255}, 4},
         }) {
        Bitmap pixels(40, 40, left);
        pixels.Paste(Bitmap(20, 40, right), 20, 0);
        const std::string name = fmt::format("Sprite/Shades{}", bytesPerPixel);
        app.WriteAsset(name + ".png", pixels.EncodePng());
        app.WriteAsset(name + ".svg", R"(<svg viewBox="0 0 400 400"/>)");
        Show("");
        const std::size_t before = The<Graphics>().TextureBytes();
        Show(fmt::format("- {{name: Card, SpriteRenderer: {{Sprite: {}, Size: 4}}}}", name));
        SCOPED_TRACE(bytesPerPixel);
        EXPECT_EQ(The<Graphics>().TextureBytes() - before, 40 * 40 * bytesPerPixel);
        const auto over = [](int channel, int alpha) { return channel * alpha / 255; };
        EXPECT_EQ(At(-1, 0), White);
        EXPECT_THAT(At(1, 0), IsAbout(over(right.r, right.a), over(right.g, right.a),
                                      over(right.b, right.a)));

        // A colour painted into part of a grey picture keeps its colour.
        const auto texture = app.Get<SpriteRenderer>("Card")->GetSprite()->texture;
        texture->SetPixels(Bitmap(10, 10, Green), 0, 0);
        Shoot();
        EXPECT_EQ(At(-1.5f, 1.5f), Green);
        EXPECT_EQ(At(-1, 0), White);
    }
}

/// Sprite/NAME: a picture of 40 pixels square, clear but for a block of 16 by 8 whose top left
/// corner is at (14, 10), red above blue, and one pixel of half-clear green just right of it.
Bitmap WriteInked(support::TestApp& app, const std::string& name, std::string_view svgAttributes) {
    Bitmap pixels(40, 40);
    pixels.Paste(Bitmap(16, 4, Red), 14, 10);
    pixels.Paste(Bitmap(16, 4, Blue), 14, 14);
    pixels.At(30, 12) = {0, 255, 0, 128};
    app.WriteAsset("Sprite/" + name + ".png", pixels.EncodePng());
    app.WriteAsset("Sprite/" + name + ".svg",
                   fmt::format(R"(<svg viewBox="0 0 400 400" {}/>)", svgAttributes));
    return pixels;
}

int PixelsThatDiffer(const Bitmap& one, const Bitmap& other) {
    int count = 0;
    for (int i = 0; i < one.Width() * one.Height(); ++i) {
        const Pixel a = one.Pixels()[i];
        const Pixel b = other.Pixels()[i];
        count += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
    }
    return count;
}

TEST_F(Sprites, FromAFileKeepOnlyTheirInkOnTheDeviceAndDrawItInItsPlace) {
    // At its size, only the inked block stays on the device, with at least four clear pixels
    // around it, cut on multiples of four from the lower left corner: from (8, 4) to (36, 24) of
    // the file's pixels from the top left.
    WriteInked(app, "Inked", "");
    Show("- {SpriteRenderer: {Sprite: Sprite/Inked, Size: 4}}");
    // Beside the picture that the screen is drawn into.
    EXPECT_EQ(The<Graphics>().TextureBytes(), 200 * 100 * 4 + 28 * 20 * 4);
    // The block lies 1.4 to 3.0 units right of the corner and 1.0 to 1.8 below the top.
    EXPECT_EQ(At(-2 + 1.45f, 2 - 1.05f), Red);
    EXPECT_EQ(At(-2 + 2.95f, 2 - 1.75f), Blue);
    EXPECT_EQ(At(-2 + 1.35f, 2 - 1.05f), Black);
    EXPECT_THAT(At(-2 + 3.05f, 2 - 1.25f), IsAbout(0, 128, 0));
    EXPECT_EQ(At(-2 + 3.15f, 2 - 1.25f), Black);
}

TEST_F(Sprites, FromAFileDrawAsTheWholePictureDoesWhenTrimmed) {
    app.WriteAsset("Material/Shifted.yaml", "");
    app.WriteAsset("Material/Shifted.frag",
                   "vec4 Shade() { return MainTexture(uv * 1.5 - 0.25) * tint; }");
    // The same picture, held whole, is what each must look like.
    const struct {
        const char* svg;
        const char* renderer;
    } cases[] = {
        {"", "Size: 4"},
        {"", "Size: [7, 3], FlipX: true"},
        {R"(data-pivot="100 300" data-slice="150 150 150 150")", "Size: [9, 3]"},
        {"", "Size: 4, Material: Material/Shifted"},
        {"", "Size: 1.2"},
    };
    int number = 0;
    for (const auto& one : cases) {
        SCOPED_TRACE(one.renderer);
        const std::string name = fmt::format("Inked{}", number++);
        const Bitmap pixels = WriteInked(app, name, one.svg);
        for (const int rotation : {0, 20}) {
            Show(fmt::format(
                "- {{name: Card, rotation: {}, SpriteRenderer: {{Sprite: Sprite/{}, {}}}}}",
                rotation, name, one.renderer));
            const Bitmap trimmed = picture;
            const auto renderer = app.Get<SpriteRenderer>("Card");
            auto whole = std::make_shared<Sprite>(*renderer->GetSprite());
            whole->texture = std::make_shared<Texture>(pixels, Texture::Filter::Mipmapped);
            renderer->SetSprite(whole);
            Shoot();
            EXPECT_EQ(PixelsThatDiffer(trimmed, picture), 0) << rotation;
        }
    }
}

TEST_F(Sprites, FromAFileLeaveTheDeviceAfterAWhileUnseenAndComeBackWhole) {
    WriteHalves(app, 40);
    Show("- {name: Card, SpriteRenderer: {Sprite: Sprite/Halves, Size: 4}}");
    const std::size_t shown = The<Graphics>().TextureBytes();
    const auto unseenFor = [&](int frames) {
        app.NodeAt("Card")->SetActive(false);
        for (int frame = 0; frame < frames; ++frame)
            Shoot();
        const std::size_t bytes = The<Graphics>().TextureBytes();
        app.NodeAt("Card")->SetActive(true);
        Shoot();
        return bytes;
    };

    // Seen only once, as a frame of an animation that plays through, it soon leaves; once it has
    // come back, as the frames of a running animation do, it stays three seconds.
    EXPECT_EQ(unseenFor(25), shown) << "a moment unseen is not enough";
    EXPECT_EQ(unseenFor(35), shown - 40 * 40 * 4);
    EXPECT_EQ(The<Graphics>().TextureBytes(), shown);
    EXPECT_EQ(At(-1.5f, 0), Red);
    EXPECT_EQ(At(1.5f, 0), Blue);
    EXPECT_EQ(unseenFor(170), shown) << "what came back stays longer";
    EXPECT_EQ(unseenFor(190), shown - 40 * 40 * 4);
}

TEST_F(Sprites, OfAnAnimatorsStateThatCannotComeBackLeaveTheDeviceSoon) {
    // Two frames of a walk, 40 by 40 in colour, and a wave of 20 by 20.
    for (const auto& [name, side] : {std::pair{"Step_0", 40}, {"Step_1", 40}, {"Wave", 20}}) {
        app.WriteAsset(fmt::format("Sprite/{}.png", name), Bitmap(side, side, Red).EncodePng());
        app.WriteAsset(fmt::format("Sprite/{}.svg", name), R"(<svg viewBox="0 0 400 400"/>)");
    }
    constexpr std::size_t Step = 40 * 40 * 4;
    constexpr std::size_t Wave = 20 * 20 * 4;
    app.WriteAsset("Animation/Walker.yaml", R"(
Parameters: {IsResting: false, Change: trigger}
States:
  Walk:
    Keys: {SpriteRenderer.Sprite: {Frames: Sprite/Step_0..1, Rate: 1.5}}
    Loop: true
    Transitions:
      - {To: Rest, When: IsResting}
      - {To: Changed, When: Change}
  Rest:
    Keys: {SpriteRenderer.Sprite: Sprite/Square}
    Transitions: {To: Walk, When: not IsResting}
  Wave:
    Keys: {SpriteRenderer.Sprite: Sprite/Wave}
    Length: 0.2
    Transitions: {To: Walk}
  Changed:
    Keys: {SpriteRenderer.Sprite: Sprite/Square}
    Transitions: {To: Tired, When: IsResting}
  Tired:
    Keys: {SpriteRenderer.Sprite: Sprite/Step_1}
)");
    Show("- {name: Walker, Animator: {Controller: Animation/Walker}, SpriteRenderer: {Size: 4}}");
    const auto walker = app.Get<Animator>("Walker");
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            app.Step();
            Shoot();
        }
        return The<Graphics>().TextureBytes();
    };

    // Each frame of the walk is shown for 40 frames, so both have left and come back by now.
    const std::size_t walking = play(170);
    // Only Play enters the wave, which may play it again at any time; the second time, it has
    // come back.
    for (int wave = 0; wave < 2; ++wave) {
        walker->Play("Wave");
        play(50);
    }
    walker->SetBool("IsResting", true);
    EXPECT_EQ(play(35), walking + Wave)
        << "a rest that leads back to the walk keeps its frames, and the wave that was played";
    walker->SetBool("IsResting", false);
    play(5);
    walker->SetTrigger("Change");
    EXPECT_EQ(play(35), walking + Wave - Step)
        << "no transition leads back to the walk; the second step stays for a state in reach";
}

TEST_F(Sprites, MadeLaterFreeTheirPictureOnceUploadedAndMakeItAgainWhenAsked) {
    Show("- {name: Frame, SpriteRenderer: {Size: 4}}");
    const auto texture = std::make_shared<Texture>(2, 2);
    texture->filter = Texture::Filter::Nearest;
    int made = 0;
    texture->SetPixelsLater([&made] {
        ++made;
        return Bitmap(2, 2, Blue);
    });
    app.Get<SpriteRenderer>("Frame")->SetSprite(Sprite::Of(texture));
    Shoot();
    EXPECT_EQ(At(0, 0), Blue);
    EXPECT_EQ(made, 1);

    EXPECT_EQ(texture->Pixels().At(1, 1), Blue);
    EXPECT_EQ(made, 2);
    // A change to part of it is no longer what its maker makes.
    texture->SetPixels(Bitmap(1, 1, Green), 0, 0);
    Shoot();
    EXPECT_EQ(texture->Pixels().At(0, 0), Green);
    EXPECT_EQ(made, 2);
}

TEST_F(Sprites, ThatAreDamagedGiveOneErrorEachAndTheRestIsDrawn) {
    app.WriteAsset("Sprite/Sizeless.svg", "<svg/>");
    app.WriteAsset("Sprite/Torn.svg", R"(<svg viewBox="0 0 400 400"/>)");
    app.WriteAsset("Sprite/Torn.png", "torn");
    Show(R"(
- {SpriteRenderer: {Sprite: Sprite/Square}}
- {SpriteRenderer: {Sprite: Sprite/Sizeless}}
- {SpriteRenderer: {Sprite: Sprite/Torn}}
)");
    Shoot();
    EXPECT_EQ(At(0, 0), White);
    EXPECT_THAT(app.log.TakeErrors(),
                ElementsAre(HasSubstr("Sizeless.svg"), HasSubstr("Torn.png")));
}

}  // namespace
}  // namespace engine
