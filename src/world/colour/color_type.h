#pragma once

#include <cstdint>
#include <string_view>

namespace world {

/// The colour of a zone, or of a part of a platform.
enum class ColorType : int32_t { Red, Black, Grey };

constexpr std::string_view EnumNames(ColorType) {
    return "Red Black Grey";
}

}  // namespace world
