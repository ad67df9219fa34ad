#pragma once

#include <cstdint>
#include <string_view>

namespace world {

/// The label of a channel from switches to receivers. It means only what a receiver binds to it.
enum class Signal : int32_t { cyan, gray, magenta, red, yellow, black, white, green, blue };

constexpr std::string_view EnumNames(Signal) {
    return "cyan gray magenta red yellow black white green blue";
}

}  // namespace world
