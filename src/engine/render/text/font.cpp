/*
 * Finds the glyph for a character by asking the installed faces of a font's families in order.
 * GlyphOf fills a cache through FindGlyph, which gets the faces from Faces, itself computed once.
 * Both caches are mutable, so const calls may fill them.
 */
#include "engine/render/text/font.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/render/text/characters.h"
#include "engine/render/text/system_fonts.h"
#include "engine/scene/value.h"

namespace engine {

std::shared_ptr<Font> Font::Load(const ResourceFile& file) {
    const Data data = file.ReadData();
    auto families = Read<std::vector<std::string>>(data.At("families"));
    if (families.empty()) {
        data.Fail("a font needs at least one family");
    }
    auto font = std::make_shared<Font>(file.name, std::move(families));
    // Now, as the scene loads, and not in the frame that first shows a character: the first look-up
    // starts the system's font service, and each takes a millisecond or more.
    font->Faces();
    return font;
}

std::shared_ptr<Font> Font::Default() {
    const std::string name = "Font/Default";
    const std::shared_ptr<Font> font = The<Resources>().Load<Font>(name);
    // The fallback is a new font at each call, and it has not looked up its faces yet.
    return font ? font : std::make_shared<Font>(name, std::vector<std::string>{"sans-serif"});
}

Font::Font(std::string name, std::vector<std::string> families)
    : name(std::move(name)), families(std::move(families)) {}

const Glyph& Font::GlyphOf(char32_t character) const {
    const auto known = glyphs.find(character);
    // Misses are cached as well. References to elements of an unordered_map survive later
    // insertions, so the returned one stays valid.
    return known != glyphs.end() ? known->second : glyphs[character] = FindGlyph(character);
}

const std::vector<FontFace*>& Font::Faces() const {
    if (faces) {
        return *faces;
    }
    // Set before the search, so that even an empty result is kept and the error is logged once per
    // font.
    faces.emplace();
    SystemFonts& system = The<SystemFonts>();
    for (const std::string& family : families) {
        if (FontFace* face = system.Find(family)) {
            faces->push_back(face);
        }
    }
    if (faces->empty()) {
        base::LogError("{}{}: none of its families is installed: {}", name, Extension,
                       base::Join(families, ", "));
        if (FontFace* substitute = system.FindSubstitute("sans-serif")) {
            faces->push_back(substitute);
        }
    }
    return *faces;
}

Glyph Font::FindGlyph(char32_t character) const {
    if (IsControl(character) || Faces().empty()) {
        // No face, index 0 and no advance, so Has() is false for control characters.
        return {};
    }
    for (FontFace* face : Faces()) {
        if (const unsigned index = face->IndexOf(character)) {
            return {face, index, face->Advance(index)};
        }
    }
    // No face has it: the first one's missing-character sign is used, with its own advance.
    FontFace* first = Faces().front();
    return {first, 0, first->Advance(0)};
}

}  // namespace engine
