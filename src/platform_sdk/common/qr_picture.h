#pragma once

#include <string_view>

namespace engine {
class Image;
}

namespace platform_sdk {

/// Has `image` show `text` as a black and white QR code without a margin, which the window must
/// leave around it. Throws for an empty or overlong text.
void DrawQrCode(engine::Image& image, std::string_view text, int pixels = 101);

}  // namespace platform_sdk
