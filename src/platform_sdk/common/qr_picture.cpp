#include "platform_sdk/common/qr_picture.h"

#include "base/qr_code.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace platform_sdk {

void DrawQrCode(engine::Image& image, std::string_view text, QrStyle style) {
    constexpr int pixels = 101;
    const base::QrBitmap symbol =
        base::EncodeQrCode(text, {.level = style.level, .width = pixels, .height = pixels});

    engine::Bitmap bitmap(symbol.width, symbol.height, {255, 255, 255, 255});
    for (int y = 0; y < symbol.height; ++y) {
        for (int x = 0; x < symbol.width; ++x) {
            if (style.isTurned ? symbol.IsDark(symbol.width - 1 - y, x) : symbol.IsDark(x, y)) {
                bitmap.At(x, y) = {0, 0, 0, 255};
            }
        }
    }

    const auto texture =
        std::make_shared<engine::Texture>(std::move(bitmap), engine::Texture::Filter::Nearest);
    image.SetSprite(engine::Sprite::Of(texture, {0, 0}));
    image.SetAlpha(1);
}

}  // namespace platform_sdk
