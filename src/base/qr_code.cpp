#include "base/qr_code.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace base {
namespace {

using Symbol = std::unique_ptr<QRcode, decltype(&QRcode_free)>;

Symbol EncodeSymbol(std::string_view text, QrErrorCorrection level) {
    constexpr QRecLevel levels[] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
    constexpr int smallestVersion = 0;
    Symbol symbol(QRcode_encodeData(static_cast<int>(text.size()),
                                    reinterpret_cast<const unsigned char*>(text.data()),
                                    smallestVersion, levels[static_cast<int>(level)]),
                  QRcode_free);
    if (!symbol) {
        throw std::invalid_argument("The text is empty or too long for a QR code");
    }
    return symbol;
}

}  // namespace

QrBitmap EncodeQrCode(std::string_view text, const QrOptions& options) {
    if (options.margin < 0 || options.width < 0 || options.height < 0) {
        throw std::invalid_argument("A QR code cannot have a negative size");
    }
    const Symbol symbol = EncodeSymbol(text, options.level);
    const int modules = symbol->width;
    const int withMargin = modules + 2 * options.margin;

    QrBitmap bitmap{std::max(options.width, withMargin), std::max(options.height, withMargin)};
    bitmap.dark.resize(static_cast<size_t>(bitmap.width) * bitmap.height);

    const int scale = std::min(bitmap.width, bitmap.height) / withMargin;
    const int side = modules * scale;
    const size_t left = (bitmap.width - side) / 2;
    const size_t top = (bitmap.height - side) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool dark = symbol->data[y / scale * modules + x / scale] & 1;
            bitmap.dark[(top + y) * bitmap.width + left + x] = dark;
        }
    }
    return bitmap;
}

}  // namespace base
