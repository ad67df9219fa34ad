#pragma once

#include <string_view>
#include <vector>

namespace base {

enum class QrErrorCorrection { L, M, Q, H };

struct QrOptions {
    QrErrorCorrection level = QrErrorCorrection::M;
    int margin = 0;  // light modules around the symbol
    int width = 0;   // pixels asked for; a symbol that needs more gets them
    int height = 0;
};

/// A QR code in pixels, with (0, 0) at the top left.
struct QrBitmap {
    bool IsDark(int x, int y) const { return dark.at(static_cast<size_t>(y) * width + x); }

    int width = 0;
    int height = 0;
    std::vector<bool> dark;  // row by row
};

/// Encodes UTF-8 text, scaled by the largest whole factor that fits and centred.
/// Throws std::invalid_argument for an empty text, one too long for a symbol, or a negative size.
QrBitmap EncodeQrCode(std::string_view text, const QrOptions& options = {});

}  // namespace base
