/*
 * Makes a QR code through the SDK, decodes the PNG and lets ZBar read it back, so the test judges
 * the picture by what a scanner finds in it. Size, sprite texture and the refusal of an empty text
 * are checked as well.
 */
#include <gtest/gtest.h>
#include <zbar.h>

#include "engine/render/sprite.h"
#include "platform_sdk/zrsdk.h"
#include "support/engine/test_app.h"

namespace platform_sdk {
namespace {

using engine::Color;

GenerateQrCodeInfo Generate(const std::string& text, int width, int height) {
    return ZRSDK::Instance().GenerateQrCodeFromUrl(text, width, height, {0, 0, 1, 1},
                                                   Color::White());
}

TEST(SdkQrCode, ScansAndIsTurnedAQuarterAnticlockwise) {
    support::TestApp app;
    const GenerateQrCodeInfo info = Generate("https://game.example/get", 200, 160);
    const auto picture = engine::Bitmap::Decode(info.PngBytes);
    ASSERT_EQ(picture.Width(), 200);
    ASSERT_EQ(picture.Height(), 160);
    EXPECT_EQ(info.Sprite->texture, info.Texture);

    std::vector<std::uint8_t> grey;
    for (const engine::Pixel& pixel : std::span(picture.Pixels(), 200 * 160)) {
        // Y800 takes one byte of brightness for each pixel, and the red channel serves as that.
        grey.push_back(pixel.r);
    }
    zbar::Image image(200, 160, "Y800", grey.data(), grey.size());
    zbar::ImageScanner scanner;
    ASSERT_EQ(scanner.scan(image), 1);
    EXPECT_EQ(image.symbol_begin()->get_data(), "https://game.example/get");
    // A scanner reads a code at any quarter turn, so the rotation needs a check of its own.
    EXPECT_EQ(image.symbol_begin()->get_orientation(), zbar::ZBAR_ORIENT_LEFT);

    EXPECT_THROW(Generate("", 200, 200), std::invalid_argument);
}

}  // namespace
}  // namespace platform_sdk
