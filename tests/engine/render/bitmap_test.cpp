/*
 * Decodes two tiny embedded images and checks their pixels, then damages copies of them to see
 * that each is refused with a fitting message.
 */
#include "engine/render/bitmap.h"

#include "base/encoding.h"
#include "picture.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Bytes(std::string_view text) {
    return base::FromBase64(text).value();
}

// Both made by ffmpeg: 2 x 2 of red, green, blue and half-clear white; and 16 x 8 of red.
const char* const Png =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAACXBIWXMAAAAAAAAAAQCEeRdzAAAAE0lEQVR4nGP4z8DwHw"
    "yBNAg0AABJSQl4KKDbdwAAAABJRU5ErkJggg==";
const char* const Jpeg =
    "/9j/4AAQSkZJRgABAgAAAQABAAD/"
    "2wBDAAgEBAQEBAUFBQUFBQYGBgYGBgYGBgYGBgYHBwcICAgHBwcGBgcHCAgICAkJCQgICAgJCQoKCgwMCwsODg4RERT/"
    "xABMAAEBAAAAAAAAAAAAAAAAAAAABgEBAQAAAAAAAAAAAAAAAAAABgcQAQAAAAAAAAAAAAAAAAAAAAARAQAAAAAAAAAAAA"
    "AAAAAAAAD/wAARCAAIABADASIAAhEAAxEA/9oADAMBAAIRAxEAPwCLAFF/f//Z";

TEST(Bitmap, DecodesPngAndJpegAndEncodesWithoutLoss) {
    const Bitmap png = Bitmap::Decode(Bytes(Png));
    // The second bitmap has been through EncodePng and back, so the same exact check proves that
    // nothing is lost, the half-clear alpha included.
    for (const Bitmap& bitmap : {png, Bitmap::Decode(png.EncodePng())}) {
        EXPECT_THAT(std::vector(bitmap.Pixels(), bitmap.Pixels() + 4),
                    testing::ElementsAre(Red, Green, Blue, Pixel{255, 255, 255, 128}));
    }
    // JPEG is lossy, hence the margin; (15, 7) is the last pixel of the 16 x 8 image.
    EXPECT_THAT(Bitmap::Decode(Bytes(Jpeg)).At(15, 7), IsAbout(255, 0, 0));
}

TEST(Bitmap, RefusesHugeAndDamagedImages) {
    const std::string png = Bytes(Png);
    const std::string jpeg = Bytes(Jpeg);
    // The first two cases alter only the size in the header. A PNG's width is big-endian at bytes
    // 16 to 19, so a 1 in byte 17 turns 2 into 65538. A JPEG's height begins five bytes after its
    // FF C0 marker, so 7F there turns 8 into 32520.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(png).replace(17, 1, "\x01"), "too large"},
        {std::string(jpeg).replace(jpeg.find("\xff\xc0") + 5, 1, "\x7f"), "too large"},
        {png.substr(0, 20), "cut short"},
        {jpeg.substr(0, 30), "cut short"},
        {png.substr(0, 60), "damaged"},
        {"<svg/>", "not a PNG"},
        {"", "not a PNG"},
    };
    for (const auto& [bytes, complaint] : cases) {
        EXPECT_THAT([&] { Bitmap::Decode(bytes); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace engine
