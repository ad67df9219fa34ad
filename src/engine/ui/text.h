#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/text/font.h"
#include "engine/render/text/markup.h"
#include "engine/render/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

/// For a component beside a Text that rewrites its mesh. It is asked whenever the text is drawn.
class MeshEffect {
public:
    /// Six vertices, two triangles, for each of the Text's GlyphCount() glyphs in reading order.
    virtual void ModifyMesh(std::vector<Vertex>& vertices) = 0;

protected:
    ~MeshEffect() = default;
};

/// Lines of text in the rectangle. It is laid out only when measured or drawn. Pointers pass
/// through it unless it is made Hittable.
class Text : public Graphic {
public:
    static void Describe(TypeInfo<Text>& type);

    Text() { Hittable = false; }

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    /// "Font/Default" until another is set.
    std::shared_ptr<Font> GetFont() const;
    void SetFont(std::shared_ptr<Font> value) { font = std::move(value); }

    /// The characters that leave ink: not blanks, line ends or markup.
    int GlyphCount() const;
    /// How wide it would be if it were not wrapped, at its full size.
    float PreferredWidth() const;
    /// How high it would be at the rectangle's width, at its full size.
    float PreferredHeight() const;
    /// Whether it reaches out of the rectangle, even after shrinking.
    bool Overflows() const;
    /// The characters that the font cannot show; empty when all is well.
    std::string MissingGlyphs() const;

    /// Where the characters stand, in the node's space.
    const TextLayout& Layout() const;
    /// The triangles in the node's space as they would be drawn, after the mesh effects.
    std::vector<Vertex> BuildMesh();

    void Draw(Batcher& batcher, const Affine& toWorld, Color shade) override;
    void OnLoad() override;

    /// The em, in canvas units.
    float FontSize = 24;
    /// Above 0, a text that overflows shrinks to fit, down to this size.
    float MinFontSize = 0;
    /// A factor on the usual distance between lines, which is 1.25 em.
    float LineSpacing = 1;
    /// Room added between characters, in ems.
    float LetterSpacing = 0;
    TextAlignment Alignment = TextAlignment::Centre;
    bool Wrap = true;
    /// Reads <color> and <size> tags. Pass what comes from outside through EscapeMarkup.
    bool Markup = false;
    /// Moves the text to the left by this much, as an input field does to follow its caret.
    float Scroll = 0;

private:
    /// A size that a layout gave, kept with what was laid out: a layout costs more than the rest of
    /// a frame's work, and a caption asks for its width again and again.
    struct Measured {
        std::optional<TextBlock> block;
        Vec2 size{0};
    };

    TextBlock Block() const;
    /// The size of `block` laid out, from `memory` when that holds the same block.
    static Vec2 Measure(TextBlock block, Measured& memory);
    void ApplyEffects(std::vector<Vertex>& vertices);

    std::string text;
    mutable std::shared_ptr<Font> font;
    mutable std::optional<TextBlock> laidOut;
    mutable TextLayout layout;
    mutable Measured unwrapped;
    mutable Measured atFullSize;
};

}  // namespace engine
