/*
 * Lays out a string in the node's rectangle and turns it into triangles. Block gathers every input
 * of a layout into one value, and a layout is made anew only when that value differs from the one
 * kept beside the last result. So the fields can be changed freely without marking anything as
 * stale. Draw and BuildMesh both go from Layout through TextMesh to the mesh effects.
 */
#include "engine/ui/text.h"

#include "base/text.h"
#include "engine/core/errors.h"
#include "engine/render/text/characters.h"
#include "engine/render/text/text_mesh.h"
#include "engine/scene/type_info.h"
#include "engine/ui/font_face_sweep.h"

namespace engine {

REGISTER_COMPONENT(Text);

void Text::Describe(TypeInfo<Text>& type) {
    type.Base<Graphic>();
    type.Field("Text", &Text::text);
    type.Setter("Font", &Text::SetFont);
    type.Field("FontSize", &Text::FontSize).AtLeast(1);
    type.Field("MinFontSize", &Text::MinFontSize).AtLeast(0);
    type.Field("LineSpacing", &Text::LineSpacing);
    type.Field("LetterSpacing", &Text::LetterSpacing);
    type.Field("Alignment", &Text::Alignment);
    type.Field("Wrap", &Text::Wrap);
    type.Field("Markup", &Text::Markup);
    type.Query("Overflows", &Text::Overflows);
    type.Query("MissingGlyphs", &Text::MissingGlyphs);
}

void Text::OnLoad() {
    Graphic::OnLoad();
    // Loads the font with the scene rather than in the frame that first measures the text.
    GetFont();
    The<FontFaceSweep>();
}

std::shared_ptr<Font> Text::GetFont() const {
    // Setting a null font therefore brings the default back at the next use.
    if (!font) {
        font = Font::Default();
    }
    return font;
}

int Text::GlyphCount() const {
    // Parses without laying out, so it needs no rectangle. "a b" counts 2.
    return std::ranges::count_if(Markup ? ParseMarkup(text) : ParsePlainText(text), HasInk,
                                 &StyledCharacter::character);
}

float Text::PreferredWidth() const {
    TextBlock block = Block();
    // A minimum of 0 turns shrinking off, which gives the width at full size. Width and height
    // keep separate memories, since their blocks can differ and would push each other out of a
    // shared one.
    block.minSize = 0;
    block.wrap = false;
    return Measure(std::move(block), unwrapped).x;
}

float Text::PreferredHeight() const {
    TextBlock block = Block();
    block.minSize = 0;
    return Measure(std::move(block), atFullSize).y;
}

Vec2 Text::Measure(TextBlock block, Measured& memory) {
    // An empty memory equals no block, so the first call measures. The block is moved away only
    // after it has been laid out.
    if (block != memory.block) {
        memory.size = TextLayout::Of(block).size;
        memory.block = std::move(block);
    }
    return memory.size;
}

bool Text::Overflows() const {
    return Layout().overflows;
}

std::string Text::MissingGlyphs() const {
    std::u32string missing;
    for (const PlacedCharacter& placed : Layout().characters) {
        // Glyph 0 is what a font uses for a character it lacks. A character missing twice is
        // listed twice.
        if (HasInk(placed.character) && placed.glyph.index == 0) {
            missing += placed.character;
        }
    }
    return base::ToUtf8(missing);
}

const TextLayout& Text::Layout() const {
    // The reference returned is to the kept layout, which a later call overwrites once an input
    // has changed.
    if (TextBlock block = Block(); block != laidOut) {
        layout = TextLayout::Of(block);
        laidOut = std::move(block);
    }
    return layout;
}

std::vector<Vertex> Text::BuildMesh() {
    TextMesh mesh = TextMesh::Of(Layout(), GetColor(), {});
    ApplyEffects(mesh.vertices);
    return mesh.vertices;
}

void Text::Draw(Batcher& batcher, const Affine& toWorld, Color shade) {
    if (text.empty()) {
        return;
    }
    // The mesh is told how the node maps to pixels, but its vertices stay in the node's space; the
    // batcher gets toWorld separately.
    TextMesh mesh =
        TextMesh::Of(Layout(), GetColor(), batcher.CurrentView().worldToPixels * toWorld);
    ApplyEffects(mesh.vertices);
    // Shading comes after the effects, so colours that an effect writes are shaded too.
    for (Vertex& vertex : mesh.vertices) {
        vertex.color = vertex.color * shade;
    }
    batcher.AddTriangles({mesh.texture, SharedMaterial()}, toWorld, mesh.vertices);
}

TextBlock Text::Block() const {
    const Rect area = GetRectangle().Area();
    const Vec2 shift(Scroll, 0);
    // With a Scroll of 30, an area from 0 to 200 becomes -30 to 170. The width stays the same, but
    // the block differs, so each change of Scroll costs a new layout.
    return {.text = text,
            .font = GetFont(),
            .area = {area.min - shift, area.max - shift},
            .size = FontSize,
            .minSize = MinFontSize,
            .lineSpacing = LineSpacing,
            .letterSpacing = LetterSpacing,
            .alignment = Alignment,
            .wrap = Wrap,
            .markup = Markup};
}

void Text::ApplyEffects(std::vector<Vertex>& vertices) {
    for (const Ref<MeshEffect>& effect : GetNode().GetComponents<MeshEffect>()) {
        // Each effect gets the vertices as the one before left them. Every MeshEffect must also be
        // a Component, as the cast result is used directly.
        if (const auto component = effect.As<Component>(); component->IsRunning()) {
            Guarded(component.Get(), [&] { effect->ModifyMesh(vertices); });
        }
    }
}

}  // namespace engine
