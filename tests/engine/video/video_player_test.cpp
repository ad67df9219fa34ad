/*
 * Plays one short clip through a scene's VideoPlayer and checks what can be seen and counted while
 * game time moves on. The fixture writes the clip as an asset, loads a scene with a camera and a
 * screen, and counts how often the clip ends. A test then steps the app and reads the target
 * texture, the drawn frame or the decoder's counters. Since the colour changes once a second, a
 * pixel's colour tells which second of the clip is showing.
 */
#include "engine/video/video_player.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/video/theora_decoder.h"
#include "support/engine/test_app.h"
#include "support/source_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// colours.ogv: 50 × 36 at 10 frames a second. A second of each of these, without the packets of
// its repeated frames, and a white square of side 16 at the top left.
constexpr Pixel Red{0xc8, 0x32, 0x2d};
constexpr Pixel Blue{0x2d, 0x50, 0xc8};
constexpr Pixel Green{0x32, 0xb4, 0x5a};
constexpr Pixel White{255, 255, 255};

// Sums the differences of the three channels and allows less than 20, because Theora is lossy and
// the decoded colours only come near the constants.
MATCHER_P(LooksLike, colour, "") {
    return std::abs(arg.r - colour.r) + std::abs(arg.g - colour.g) + std::abs(arg.b - colour.b) <
           20;
}

class VideoPlayerTest : public testing::Test {
protected:
    VideoPlayerTest() {
        app.WriteAsset("Video/Colours.ogv", bytes);
        app.LoadScene(R"(
- {name: Camera, tag: MainCamera, Camera: {}}
- name: Screen
  MeshRenderer: {Quad: [100, 100]}
  VideoPlayer: {Clip: Video/Colours, RenderMode: Material}
)");
        player = app.Get<VideoPlayer>("Screen");
        // Pausing as soon as the clip is prepared is what lets a test look at the first picture
        // while time goes on.
        player->OnPrepared.Add(player, [this] { player->Pause(); });
        player->OnEnd.Add(player, [this] { ++ends; });
    }

    // The default pixel is the bottom right corner of the 50 × 36 picture, well outside the white
    // square, so it shows the colour of the current second.
    Pixel Shown(int x = 49, int y = 35) const { return player->TargetTexture->Pixels().At(x, y); }

    const std::string bytes =
        *base::ReadFile(support::SourceFolder() / "tests/engine/video/colours.ogv");
    support::TestApp app;
    // Declared after the app, so the reference is released before the app is torn down.
    Ref<VideoPlayer> player;
    int ends = 0;
};

TEST_F(VideoPlayerTest, WaitsOnItsFirstPictureOncePrepared) {
    EXPECT_EQ(player->Clip()->Name(), "Colours");
    EXPECT_FLOAT_EQ(player->Clip()->Length(), 3);
    player->Prepare();
    EXPECT_FALSE(player->IsPrepared());
    // Had the clip been running, 1.5 seconds would have brought it to blue.
    app.Run(1.5);

    EXPECT_TRUE(player->IsPrepared());
    EXPECT_EQ(player->TargetTexture->Width(), 50);
    EXPECT_EQ(player->TargetTexture->Height(), 36);
    EXPECT_THAT(Shown(), LooksLike(Red));
    EXPECT_THAT(Shown(8, 8), LooksLike(White));
    // In a picture turned upside down the square would fill rows 20 to 35, and this pixel would be
    // white.
    EXPECT_THAT(Shown(8, 24), LooksLike(Red));
}

TEST_F(VideoPlayerTest, IsDrawnInTimeAndStaysOnItsLastPicture) {
    player->Prepare();
    player->Play();
    // The looks at 0.95 and 1.05 seconds lie on either side of the change to blue at 1.
    app.Run(0.95);
    EXPECT_THAT(The<Graphics>().Capture().At(640, 360), LooksLike(Red));
    app.Run(0.1);
    EXPECT_THAT(The<Graphics>().Capture().At(640, 360), LooksLike(Blue));

    // This reaches 2.95 seconds, just short of the end at 3; the next run goes well past it.
    app.Run(1.9);
    EXPECT_EQ(ends, 0);
    app.Run(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(Shown(), LooksLike(Green));
}

TEST_F(VideoPlayerTest, ALastPictureReachedInOneLongStepIsMadeByTheDecoderThatPlayed) {
    // The counter is compared with its value here, so decoders made earlier don't matter.
    const int made = TheoraDecoder::MadeCount();
    player->Play();
    // At ten frames a second the last picture starts at 2.9, so 2.85 is still before it, and the
    // long step ends near 3.02.
    app.Run(2.85);
    // A step of a sixth of a second passes the start of the last picture and the end at once.
    The<Time>().SetScale(10);
    app.Step();
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(The<Graphics>().Capture().At(640, 360), LooksLike(Green));
    EXPECT_EQ(TheoraDecoder::MadeCount() - made, 1);
    EXPECT_EQ(TheoraDecoder::LiveCount(), 0);
}

TEST_F(VideoPlayerTest, APreparedPictureThatIsClearedUnseenIsNeverDecoded) {
    player->RenderMode = VideoRenderMode::RenderTexture;
    player->Prepare();
    app.Step();
    // Counted after the preparing step, so only a decoder made for the cleared picture would show.
    const int made = TheoraDecoder::MadeCount();
    player->TargetTexture->Clear();
    app.Step();
    EXPECT_EQ(TheoraDecoder::MadeCount(), made);
    // The texture still tells the clip's width although it holds no pixels.
    EXPECT_EQ(player->TargetTexture->Width(), 50);
    EXPECT_EQ(player->TargetTexture->Pixels().Width(), 0);
}

TEST_F(VideoPlayerTest, LoopsAndStandsStillWhileTheGameIsPaused) {
    player->Loops = true;
    player->Play();
    app.Run(2.5);
    EXPECT_THAT(Shown(), LooksLike(Green));
    // The clip is now at 3.5 seconds, which is 0.5 in its second round: red. Were it to run on
    // during the pause, it would reach blue.
    app.Run(1);
    The<Time>().SetScale(0);
    app.Run(1);
    EXPECT_THAT(Shown(), LooksLike(Red));
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, ADamagedFileIsOneErrorThatNamesIt) {
    std::string flipped = bytes;
    // Flipping one bit keeps the length, so this damage can't be noticed by size, unlike the cut
    // file.
    flipped[bytes.size() - 60] ^= 1;
    const std::map<std::string, std::string> files{{"Empty", ""},
                                                   {"Text", "not a video"},
                                                   {"NoHeaders", bytes.substr(0, 200)},
                                                   {"Cut", bytes.substr(0, bytes.size() - 10)},
                                                   {"Flipped", flipped}};
    for (const auto& [name, content] : files) {
        app.WriteAsset(name + ".ogv", content);
        player->SetClip(The<Resources>().Load<VideoClip>(name));
        player->Play();
        app.Step();
        EXPECT_FALSE(player->IsPlaying());
        // Exactly one error may be there, so each round has to take its own out of the log before
        // the next.
        EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr(name + ".ogv")));
    }
}

}  // namespace
}  // namespace engine
