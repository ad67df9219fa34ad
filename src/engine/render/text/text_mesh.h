#pragma once

#include "engine/render/batcher.h"
#include "engine/render/text/text_layout.h"

namespace engine {

/// The triangles of a text: six vertices for each character with ink, in the layout's space.
struct TextMesh {
    /// `toPixels` says how the text will be shown, so that its glyphs are made at that very size.
    /// Colours from markup take on the alpha of `color`.
    static TextMesh Of(const TextLayout& layout, Color color, const Affine& toPixels);

    std::vector<Vertex> vertices;
    std::shared_ptr<const Texture> texture;
};

}  // namespace engine
