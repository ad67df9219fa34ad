#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace platform_sdk {

/// Pixels to and from their bytes: red, green, blue, alpha. An empty input gives nothing.
struct TransformTypeUtils {
    static std::optional<std::string> ConvertColor32ArrayToByteArray(
        std::span<const engine::Pixel> colors);
    /// The bytes of an incomplete last pixel are left out.
    static std::optional<std::vector<engine::Pixel>> ConvertByteArrayToColor32Array(
        std::string_view bytes);
};

}  // namespace platform_sdk
