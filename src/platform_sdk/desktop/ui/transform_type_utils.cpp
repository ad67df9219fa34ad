/*
 * Copies pixels to raw bytes and back without converting any channel.
 */
#include "platform_sdk/desktop/ui/transform_type_utils.h"

#include <algorithm>

namespace platform_sdk {

// Both conversions copy memory as it lies, so a pixel must be exactly four bytes.
static_assert(sizeof(engine::Pixel) == 4);

std::optional<std::string> TransformTypeUtils::ConvertColor32ArrayToByteArray(
    std::span<const engine::Pixel> colors) {
    if (colors.empty()) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(colors.data()), colors.size_bytes());
}

std::optional<std::vector<engine::Pixel>> TransformTypeUtils::ConvertByteArrayToColor32Array(
    std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    // The division rounds down: 10 bytes make 2 pixels, and 8 bytes are copied. Fewer than 4 give
    // an empty vector, not nullopt.
    std::vector<engine::Pixel> colors(bytes.size() / sizeof(engine::Pixel));
    std::copy_n(bytes.data(), colors.size() * sizeof(engine::Pixel),
                reinterpret_cast<char*>(colors.data()));
    return colors;
}

}  // namespace platform_sdk
