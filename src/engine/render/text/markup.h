#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A character, and what the tags around it say.
struct StyledCharacter {
    char32_t character = 0;
    std::optional<Color> color;
    std::optional<float> size;
};

/// Reads `<color=#rrggbb>`, `<color=name>` and `<size=30>` with their closing tags, `&lt;` and
/// `&amp;`. Whatever else looks like a tag stays in the text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text);
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

/// `text`, such that inside markup it shows as it stands.
std::string EscapeMarkup(std::string_view text);

}  // namespace engine
