/*
 * Measures text by adding up the font's advance for each character.
 */
#include "platform_sdk/desktop/ui/string_utils.h"

#include <cmath>

#include "base/text.h"
#include "engine/render/text/font.h"
#include "engine/ui/text.h"

namespace platform_sdk {

int StringUtils::CalculateLengthOfText(std::string_view message, const engine::Text& control) {
    const auto font = control.GetFont();
    int length = 0;
    for (const char32_t character : base::ToUtf32(message)) {
        // Each advance is rounded before it is added: three characters of 7.4 give 21, not 22.
        length += static_cast<int>(std::lround(font->Advance(character, control.FontSize)));
    }
    return length;
}

}  // namespace platform_sdk
