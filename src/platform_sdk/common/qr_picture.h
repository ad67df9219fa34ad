#pragma once

#include <string_view>

#include "base/qr_code.h"

namespace engine {
class Image;
}

namespace platform_sdk {

struct QrStyle {
    base::QrErrorCorrection level = base::QrErrorCorrection::L;
    bool isTurned = false;  // by a quarter, anticlockwise
};

/// Has `image` show `text` as a black and white QR code without a margin, which the window must
/// leave around it. Throws for an empty or overlong text.
void DrawQrCode(engine::Image& image, std::string_view text, QrStyle style = {});

}  // namespace platform_sdk
