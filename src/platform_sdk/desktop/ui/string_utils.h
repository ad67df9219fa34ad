#pragma once

#include <string_view>

namespace engine {
class Text;
}

namespace platform_sdk {

struct StringUtils {
    /// How wide `message` would be in the font and size of `control`, in whole canvas units.
    static int CalculateLengthOfText(std::string_view message, const engine::Text& control);
};

}  // namespace platform_sdk
