#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFace;
struct ResourceFile;

/// How a font shows one character.
struct Glyph {
    FontFace* face = nullptr;  ///< lives as long as the application; none on a system without fonts
    unsigned index = 0;        ///< in the face; 0 is its sign for a missing character
    float advance = 0;         ///< in ems
};

/// System font families in order of preference: each character comes from the first that has it.
/// A font that is loaded looks them up at once; one made otherwise, when a glyph is first needed.
class Font {
public:
    static constexpr std::string_view Extension = ".yaml";
    static std::shared_ptr<Font> Load(const ResourceFile& file);
    /// "Font/Default".
    static std::shared_ptr<Font> Default();

    Font(std::string name, std::vector<std::string> families);

    /// Such as "Font/Default".
    const std::string& Name() const { return name; }

    const Glyph& GlyphOf(char32_t character) const;
    bool Has(char32_t character) const { return GlyphOf(character).index != 0; }
    /// How far the pen moves for a character at a font size.
    float Advance(char32_t character, float size) const {
        return GlyphOf(character).advance * size;
    }

    /// One for each family that is installed, or a substitute.
    const std::vector<FontFace*>& Faces() const;

private:
    Glyph FindGlyph(char32_t character) const;

    std::string name;
    std::vector<std::string> families;
    mutable std::optional<std::vector<FontFace*>> faces;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace engine
