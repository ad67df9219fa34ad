#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

/// What the attributes of an SVG file's root element say about its sprite; see docs/drawing.md.
struct SvgHeader {
    /// Throws if the size is missing or an attribute makes no sense.
    static SvgHeader Parse(std::string_view svg);

    Sprite sprite;  ///< without a texture
    bool solid = false;
    bool repeats = false;
};

}  // namespace engine
