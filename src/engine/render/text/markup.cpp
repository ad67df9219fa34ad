/*
 * Turns text into characters that each carry the colour and size in force around them. ParseMarkup
 * walks the text once, offering each possible tag to a stack for colours and one for sizes; what
 * neither takes is read as ordinary characters. The stacks are independent, so colour and size
 * tags may overlap without nesting.
 */
#include "engine/render/text/markup.h"

#include "base/text.h"
#include "engine/scene/value.h"

namespace engine {
namespace {

// Counts both angle brackets. A closing bracket further on is not looked for, so the opening one
// is plain text.
constexpr size_t LongestTag = 40;
constexpr double LargestSize = 1000;

std::optional<Color> ParseColor(const std::string& text) {
    // The project's named colours win over whatever Color::Parse would make of the same text.
    if (const Data* named = The<Project>().Section("colors").Find(text)) {
        return Read<Color>(*named);
    }
    return Color::Parse(text);
}

std::optional<float> ParseSize(const std::string& text) {
    const std::optional<double> size = base::ParseDouble(text);
    // Zero, negative and larger sizes give no value, so their tag stays visible as text.
    return size && *size > 0 && *size <= LargestSize ? std::optional<float>(*size) : std::nullopt;
}

/// The tags of one name that are open, innermost last.
template <typename T>
class OpenTags {
public:
    using Parser = std::optional<T> (*)(const std::string&);

    OpenTags(std::string name, Parser parse) : name(std::move(name)), parse(parse) {}

    /// Returns whether what stood between "<" and ">" was a tag of this kind.
    bool Take(const std::string& tag) {
        // A closing tag with nothing open is refused and so remains in the text.
        if (tag == "/" + name && !values.empty()) {
            // Uncovers the value of the enclosing tag, if there is one.
            values.pop_back();
            return true;
        }
        const std::optional<T> value =
            tag.starts_with(name + "=") ? parse(tag.substr(name.size() + 1)) : std::nullopt;
        if (value) {
            values.push_back(*value);
        }
        return value.has_value();
    }

    std::optional<T> Current() const {
        return values.empty() ? std::nullopt : std::optional(values.back());
    }

private:
    std::string name;
    Parser parse;
    std::vector<T> values;
};

/// Removes one character, or the escape that stands for one, from the front.
char32_t TakeCharacter(std::u32string_view& rest) {
    const bool isLess = rest.starts_with(U"&lt;");
    const char32_t character = isLess ? U'<' : rest.front();
    // Needs a non-empty `rest`. Both escapes begin with an ampersand, so for the second `front` is
    // already the right character and only the length differs. What an escape yields is not read
    // again as part of another.
    rest.remove_prefix(isLess ? 4 : rest.starts_with(U"&amp;") ? 5 : 1);
    return character;
}

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text) {
    OpenTags<Color> colors("color", ParseColor);
    OpenTags<float> sizes("size", ParseSize);
    std::vector<StyledCharacter> characters;
    const std::u32string all = base::ToUtf32(text);
    for (std::u32string_view rest = all; !rest.empty();) {
        const size_t end = rest.front() == '<' ? rest.substr(0, LongestTag).find('>') : rest.npos;
        if (end != rest.npos) {
            // Drops the brackets: for a size tag of 30, `end` is 8 and the seven characters
            // "size=30" remain.
            const std::string tag = base::ToUtf8(rest.substr(1, end - 1));
            if (colors.Take(tag) || sizes.Take(tag)) {
                rest.remove_prefix(end + 1);
                continue;
            }
        }
        // After a refused tag only its opening bracket is taken here, and the search resumes at
        // the next character.
        characters.push_back({TakeCharacter(rest), colors.Current(), sizes.Current()});
    }
    return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (const char32_t character : base::ToUtf32(text)) {
        characters.push_back({character});
    }
    return characters;
}

std::string EscapeMarkup(std::string_view text) {
    // Ampersands go first; in the other order, those of the new less-than escapes would be escaped
    // again.
    return base::ReplaceAll(base::ReplaceAll(text, "&", "&amp;"), "<", "&lt;");
}

}  // namespace engine
