#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// A texture with a size in the world, a pivot and slicing.
struct Sprite {
    /// One pixel of an SVG file or a bitmap is a hundredth of a world unit, and one canvas unit.
    static constexpr float PixelsPerUnit = 100;

    /// The margins that keep their size when the sprite is stretched, in world units.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    static constexpr std::string_view Extension = ".svg";
    /// Reads only the size, pivot and slicing; the picture waits until it is drawn.
    static std::shared_ptr<Sprite> Load(const ResourceFile& file);

    /// The rectangle of `drawnSize` whose pivot is at the origin.
    Rect AroundPivot(Vec2 drawnSize) const {
        return {-pivot * drawnSize, (1.0f - pivot) * drawnSize};
    }

    /// A sprite over the whole of `texture`.
    static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});

    std::shared_ptr<Texture> texture;  ///< none: a solid rectangle
    Vec2 size{1, 1};                   ///< world units
    Vec2 pivot{0.5f, 0.5f};            ///< fractions of the size, from the lower left corner
    Border border;
};

}  // namespace engine
