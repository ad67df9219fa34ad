/*
 * Breaks a text into lines, places its characters in the block's area and, where allowed, tries
 * smaller scales until it fits. For each scale a new Typesetter measures the characters, cuts them
 * into lines, stacks these downwards and aligns them. The lines are spans into
 * `layout.characters`, so that vector must not grow once the first line is taken. Pens are first
 * relative to their line's left end and the text's top; Align then moves them into the area.
 */
#include "engine/render/text/text_layout.h"

#include <span>

#include "engine/render/text/characters.h"
#include "engine/render/text/font_face.h"
#include "engine/render/text/markup.h"

namespace engine {
namespace {

/// A text fits a rectangle that was sized from its own measures, whatever the rounding.
constexpr float Tolerance = 0.01f;
// From size 24 the next tries are 23.04 and about 22.12.
constexpr float ShrinkStep = 0.96f;

// Owns nothing: its characters are those of the layout, so writing through the span places them
// there.
struct Line {
    std::span<PlacedCharacter> characters;
    float width = 0;  // without the blanks at its end
    float size = 0;   // of its largest character
};

/// Sets a text at one scale.
class Typesetter {
public:
    Typesetter(const TextBlock& block, std::span<const StyledCharacter> text, float scale)
        : block(block), scale(scale) {
        Measure(text);
        for (std::span rest(layout.characters); !rest.empty();) {
            lines.push_back(TakeLine(rest));
        }
        Stack();
        Align();
    }

    bool FitsWell() const { return !layout.overflows && !brokeWord; }
    // Moves the result out, so it can only be the last call.
    TextLayout Finish() { return std::move(layout); }

private:
    void Measure(std::span<const StyledCharacter> text) {
        // The first character of an unspaced script chooses the face that supplies shared
        // punctuation for the whole text.
        const auto wide = std::ranges::find_if(text, IsUnspacedScript, &StyledCharacter::character);
        FontFace* wideFace =
            wide != text.end() ? block.font->GlyphOf(wide->character).face : nullptr;
        for (const StyledCharacter& styled : text) {
            const Glyph glyph = GlyphOf(styled.character, wideFace);
            const float size = styled.size.value_or(block.size) * scale;
            layout.characters.push_back(
                {styled.character, glyph, {0, 0}, size, glyph.advance * size, styled.color});
        }
    }

    /// In a Chinese or Japanese text, the punctuation comes from the face of its script.
    Glyph GlyphOf(char32_t character, FontFace* wideFace) const {
        // Index 0 stands for a glyph the face lacks, and then the block's own font is asked.
        const unsigned index =
            wideFace && IsSharedPunctuation(character) ? wideFace->IndexOf(character) : 0;
        return index != 0 ? Glyph{wideFace, index, wideFace->Advance(index)}
                          : block.font->GlyphOf(character);
    }

    float GapBetween(const PlacedCharacter& left, const PlacedCharacter& right) const {
        // Kerning only has a meaning within one face. It is in ems like the letter spacing, so
        // both scale with the left character's size.
        const FontFace* face = left.glyph.face;
        const float kerning = face && face == right.glyph.face
                                  ? face->Kerning(left.glyph.index, right.glyph.index)
                                  : 0;
        return (kerning + block.letterSpacing) * left.size;
    }

    /// Sets characters side by side until the line is full, and returns how many belong to it.
    size_t FillLine(std::span<PlacedCharacter> rest) {
        const PlacedCharacter* left = nullptr;
        char32_t lastInk = 0;
        // 0 means that no break was found: a break needs an inked character before it, so a real
        // one is at least 1.
        size_t lastBreak = 0;
        float x = 0;
        for (size_t i = 0; i < rest.size(); ++i) {
            PlacedCharacter& next = rest[i];
            next.pen.x = x;
            // A line end belongs to the line it closes, so a text that ends in one gets no empty
            // line after it.
            if (next.character == '\n') {
                return i + 1;
            }
            // Takes no room and does not become `left`, so its neighbours are kerned as if it were
            // not there.
            if (IsControl(next.character)) {
                continue;
            }
            next.pen.x += left ? GapBetween(*left, next) : 0;
            x = next.pen.x + next.advance;
            // Only ink can break or overflow a line. Blanks may hang over the edge, and stay at
            // the end of the line they follow.
            if (HasInk(next.character)) {
                if (lastInk && MayBreakBetween(lastInk, next.character, left->character == ' ')) {
                    lastBreak = i;
                }
                // Requiring earlier ink gives even the narrowest area one inked character per
                // line, so the constructor's loop always advances. If "d" overflows in "ab cd" and
                // a break was allowed before "c", lastBreak is 3: "ab " stays, and "cd" gets new
                // pens on the next line. With no break the word is cut before this character,
                // which makes FitsWell fail.
                if (lastInk && block.wrap && x > block.area.Size().x + Tolerance) {
                    brokeWord |= lastBreak == 0;
                    return lastBreak > 0 ? lastBreak : i;
                }
                lastInk = next.character;
            }
            left = &next;
        }
        return rest.size();
    }

    Line TakeLine(std::span<PlacedCharacter>& rest) {
        Line line{rest.first(FillLine(rest))};
        rest = rest.subspan(line.characters.size());
        // The last character with ink sets the width, so blanks behind it do not shift a centred
        // or right-aligned line.
        for (const PlacedCharacter& placed : line.characters) {
            if (HasInk(placed.character)) {
                line.width = placed.pen.x + placed.advance;
                line.size = std::max(line.size, placed.size);
            }
        }
        // A line without ink takes the size of its first character, so that an empty line keeps
        // its height. There is one, since FillLine returns at least 1.
        if (line.size == 0) {
            line.size = line.characters.front().size;
        }
        return line;
    }

    /// Puts the lines one below the other, from y = 0 down.
    void Stack() {
        float baseline = 0;
        const Line* above = nullptr;
        for (const Line& line : lines) {
            const float ascent = TextLayout::Ascent * line.size;
            // Line spacing stretches the distance between baselines but not the first ascent. At
            // size 20 and spacing 1 the baselines are -20 and -45, and the height is 5 + 45 = 50.
            baseline -=
                above ? (TextLayout::Descent * above->size + ascent) * block.lineSpacing : ascent;
            for (PlacedCharacter& placed : line.characters) {
                placed.pen.y = baseline;
            }
            layout.size = {std::max(layout.size.x, line.width),
                           TextLayout::Descent * line.size - baseline};
            above = &line;
        }
        layout.lineCount = static_cast<int>(lines.size());
        const Vec2 excess = layout.size - block.area.Size();
        layout.overflows = !lines.empty() && std::max(excess.x, excess.y) > Tolerance;
    }

    void Align() {
        // Relies on the order of TextAlignment, three columns by three rows. Right is 5: column 2
        // puts all the slack before the line, and row 1 puts half of it above the text.
        const int index = static_cast<int>(block.alignment);
        const Vec2 slackBefore = Vec2(index % 3, index / 3) / 2.f;
        const Vec2 room = block.area.Size();
        // The slack is negative when the text is larger than the area, so a top-left text then
        // sticks out at the right and bottom.
        const float top = block.area.max.y - (room.y - layout.size.y) * slackBefore.y;
        for (const Line& line : lines) {
            const float left = block.area.min.x + (room.x - line.width) * slackBefore.x;
            for (PlacedCharacter& placed : line.characters) {
                placed.pen += Vec2(left, top);
            }
        }
    }

    const TextBlock& block;
    float scale;
    TextLayout layout;
    std::vector<Line> lines;
    bool brokeWord = false;
};

}  // namespace

TextLayout TextLayout::Of(const TextBlock& block) {
    const auto text = block.markup ? ParseMarkup(block.text) : ParsePlainText(block.text);
    const bool shrinks = block.minSize > 0 && block.minSize < block.size;
    // The lowest scale, such as 0.5 for sizes 24 and 12. At 1 the loop ends after one pass.
    const float least = shrinks ? block.minSize / block.size : 1;
    for (float scale = 1;; scale = std::max(least, scale * ShrinkStep)) {
        Typesetter typesetter(block, text, scale);
        // At the lowest scale the layout is returned even if it does not fit, and `overflows` then
        // tells so.
        if (scale <= least || typesetter.FitsWell()) {
            return typesetter.Finish();
        }
    }
}

}  // namespace engine
