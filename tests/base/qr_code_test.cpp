/*
 * Encodes text into QR bitmaps, then checks them by letting the zbar library read the picture back
 * and by probing single pixels and sizes.
 */
#include "base/qr_code.h"

#include <gtest/gtest.h>
#include <zbar.h>

namespace base {
namespace {

/// What an independent reader sees in the picture.
std::string Scan(const QrBitmap& bitmap) {
    std::vector<unsigned char> grey;
    for (const bool dark : bitmap.dark) {
        // Y800 is one grey byte per pixel, with 0 as black.
        grey.push_back(dark ? 0 : 255);
    }
    zbar::Image image(bitmap.width, bitmap.height, "Y800", grey.data(), grey.size());
    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
    return scanner.scan(image) == 1 ? image.symbol_begin()->get_data() : "(no code)";
}

TEST(QrCode, AScannerReadsItBack) {
    const std::string text = R"({"qrcode":"a1b2","name":"红与黑"})";
    for (const auto level : {QrErrorCorrection::L, QrErrorCorrection::M}) {
        const QrBitmap bitmap = EncodeQrCode(text, {level, 1, 200, 160});
        EXPECT_EQ(std::pair(bitmap.width, bitmap.height), std::pair(200, 160));
        EXPECT_EQ(Scan(bitmap), text);
    }
}

TEST(QrCode, IsCentredAtAWholeScaleAndNeverSqueezed) {
    // 21 modules at four pixels each leave 17 of the 101 to share.
    const QrBitmap scaled = EncodeQrCode("hi", {.width = 101, .height = 101});
    // The odd pixel goes to the far side: 8 before the code and 9 after, so the code covers
    // columns 8 to 91.
    EXPECT_FALSE(scaled.IsDark(7, 8));
    EXPECT_TRUE(scaled.IsDark(8, 8));
    EXPECT_TRUE(scaled.IsDark(91, 8));
    EXPECT_FALSE(scaled.IsDark(92, 8));

    // 21 modules and a margin of 1 on both sides need 23 pixels, so the bitmap outgrows the
    // requested 5.
    EXPECT_EQ(EncodeQrCode("hi", {.margin = 1, .width = 5, .height = 5}).width, 23);
    EXPECT_THROW(EncodeQrCode(""), std::invalid_argument);
    EXPECT_THROW(EncodeQrCode(std::string(3000, 'x')), std::invalid_argument);
}

}  // namespace
}  // namespace base
