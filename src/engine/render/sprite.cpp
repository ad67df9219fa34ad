/*
 * Builds sprites from an SVG's root attributes or over a whole texture.
 */
#include "engine/render/sprite.h"

#include "engine/core/services.h"
#include "engine/render/svg_header.h"
#include "engine/scene/resources.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Load(const ResourceFile& file) {
    SvgHeader header = SvgHeader::Parse(file.ReadBytes());
    if (!header.solid) {
        // The texture goes by the SVG's own name. A solid sprite skips this and keeps a null
        // texture.
        header.sprite.texture = The<Resources>().Load<Texture>(file.name);
        if (!header.sprite.texture)
            throw std::runtime_error("the build has not rasterised it");
    }
    return std::make_shared<Sprite>(header.sprite);
}

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> texture, Vec2 pivot) {
    // Taken before the move below empties `texture`. 200 by 50 pixels give 2 by 0.5 units.
    const Vec2 size = Vec2(texture->Width(), texture->Height()) / PixelsPerUnit;
    return std::make_shared<Sprite>(Sprite{std::move(texture), size, pivot});
}

}  // namespace engine
