/*
 * Draws the selection band, the composition underline and the caret as plain sprites, at positions
 * that the input field refreshes while editing.
 */
#include "engine/ui/input_caret.h"

#include "engine/render/batcher.h"
#include "engine/render/sprite.h"

namespace engine {

void InputCaret::Draw(Batcher& batcher, const Affine& toWorld, Color shade) {
    const float middle = GetRectangle().Area().Centre().y;
    const float bottom = middle - 0.6f * fontSize;
    const float top = middle + 0.6f * fontSize;
    // A sixteenth of the font size, but at least one pixel: size 8 at one pixel per unit gives 1,
    // not 0.5.
    const float stroke = std::max(fontSize / 16, 1 / batcher.PixelsPerUnit(toWorld).x);
    const Color ink = GetColor() * shade;
    const auto fill = [&](Rect area, Color color) {
        batcher.AddSprite({}, toWorld, {}, area, color);
    };

    fill({{selection.from, bottom}, {selection.to, top}}, ink.WithAlpha(ink.a * 0.25f));
    fill({{composition.from, bottom}, {composition.to, bottom + stroke}}, ink);
    if (caret) {
        fill({{*caret, bottom}, {*caret + stroke, top}}, ink);
    }
}

}  // namespace engine
