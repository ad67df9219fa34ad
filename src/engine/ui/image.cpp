/*
 * Turns the image's rectangle into four coloured corners and picks one of three ways to draw them:
 * a plain quad for differing colours, a rounded or outlined shape when there is no sprite, or else
 * a sprite. Corners runs first, so that ModifyCorners has its say before the shade is applied.
 */
#include "engine/ui/image.h"

#include "engine/scene/type_info.h"
#include "engine/ui/rounded_shape.h"

namespace engine {

REGISTER_COMPONENT(Image);

void Image::Describe(TypeInfo<Image>& type) {
    type.Base<Graphic>();
    type.Field("Sprite", &Image::sprite);
    type.Field("KeepAspect", &Image::KeepAspect);
    type.Field("Radius", &Image::Radius);
    type.Field("Outline", &Image::Outline);
}

Image::Quad Image::Corners() const {
    const auto [low, high] = DrawnArea();
    const Color color = GetColor();
    Quad corners{{{low, {0, 0}, color},
                  {{low.x, high.y}, {0, 1}, color},
                  {high, {1, 1}, color},
                  {{high.x, low.y}, {1, 0}, color}}};
    ModifyCorners(corners);
    return corners;
}

void Image::Draw(Batcher& batcher, const Affine& toWorld, Color shade) {
    Quad corners = Corners();
    // Corners 0 and 2 are the lower left and the upper right, which span the area.
    const Rect area{corners[0].position, corners[2].position};
    if (area.Size().x <= 0 || area.Size().y <= 0) {
        return;
    }
    for (Vertex& corner : corners) {
        corner.color = corner.color * shade;
    }
    const Color color = corners[0].color;
    const Paint paint{sprite ? sprite->texture : nullptr, SharedMaterial()};

    // Fewer than four matches with the first corner means a gradient, which needs colours per
    // vertex. This case comes first, so Radius and Outline have no effect on it.
    if (std::ranges::count(corners, color, &Vertex::color) < 4) {
        static constexpr std::uint32_t triangles[] = {0, 1, 2, 2, 3, 0};
        batcher.AddTriangles(paint, toWorld, corners, triangles);
    } else if (!sprite && (Radius > 0 || Outline > 0)) {
        RoundedShape{area, Radius, Outline}.Draw(batcher, paint, toWorld, color);
    } else {
        batcher.AddSprite(paint, toWorld, sprite ? *sprite : Sprite{}, area, color,
                          Sprite::PixelsPerUnit);
    }
}

Rect Image::DrawnArea() const {
    const Rect area = GetRectangle().Area();
    if (!KeepAspect || !sprite) {
        return area;
    }
    // The smaller factor fits both sides: a sprite of 50 by 50 in a rectangle of 200 by 100 has
    // factors 4 and 2, and is drawn 100 by 100 in the middle.
    const Vec2 factors = area.Size() / sprite->size;
    return Rect::Around(area.Centre(), sprite->size * std::min(factors.x, factors.y));
}

}  // namespace engine
