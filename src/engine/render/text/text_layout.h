#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/text/font.h"

namespace engine {

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

inline std::string_view EnumNames(TextAlignment) {
    return "top-left top top-right left centre right bottom-left bottom bottom-right";
}

/// All that decides where a text's characters stand.
struct TextBlock {
    std::string text;
    std::shared_ptr<const Font> font;
    Rect area;
    float size = 24;
    float minSize = 0;  ///< above 0, the text shrinks to fit the area, down to this
    float lineSpacing = 1;
    float letterSpacing = 0;  ///< ems
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wrap = true;
    bool markup = false;

    bool operator==(const TextBlock&) const = default;
};

struct PlacedCharacter {
    char32_t character = 0;
    Glyph glyph;
    Vec2 pen{0};  ///< its left end, on the baseline
    float size = 0;
    float advance = 0;
    std::optional<Color> color;
};

/// A text broken into lines and aligned in its area.
struct TextLayout {
    /// In ems, whatever the font, so that mixed scripts and translations keep their lines. This
    /// puts the middle of capitals and of ideographs at the middle of the line.
    static constexpr float Ascent = 1;
    static constexpr float Descent = 0.25f;

    static TextLayout Of(const TextBlock& block);

    /// Every character but the markup, blanks and line ends included.
    std::vector<PlacedCharacter> characters;
    Vec2 size{0};
    int lineCount = 0;
    bool overflows = false;
};

}  // namespace engine
