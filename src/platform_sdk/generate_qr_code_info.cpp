#include "platform_sdk/generate_qr_code_info.h"

#include <algorithm>
#include <cmath>

#include "base/qr_code.h"
#include "engine/render/sprite.h"

namespace platform_sdk {
namespace {

engine::Pixel ToPixel(engine::Color color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

GenerateQrCodeInfo GenerateQrCodeInfo::Of(std::string_view text, int width, int height,
                                          engine::Color dark, engine::Color light) {
    // Turning swaps the sides, so the symbol is asked for with them swapped.
    const base::QrBitmap symbol = base::EncodeQrCode(
        text, {.level = base::QrErrorCorrection::M, .margin = 1, .width = height, .height = width});

    const engine::Pixel ink = ToPixel(dark);
    engine::Bitmap bitmap(symbol.height, symbol.width, ToPixel(light));
    for (int y = 0; y < symbol.height; ++y) {
        for (int x = 0; x < symbol.width; ++x) {
            if (symbol.IsDark(x, y)) {
                bitmap.At(y, symbol.width - 1 - x) = ink;
            }
        }
    }

    auto texture = std::make_shared<engine::Texture>(bitmap, engine::Texture::Filter::Nearest);
    return {texture, engine::Sprite::Of(texture, {0, 0}), bitmap.EncodePng()};
}

}  // namespace platform_sdk
