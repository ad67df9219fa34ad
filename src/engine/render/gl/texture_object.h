#pragma once

#include "engine/render/texture.h"

namespace engine::gl {

/// The copy of a Texture on the graphics device: bottom row first, colours multiplied by alpha so
/// that filtering leaves no dark fringes.
class TextureObject {
public:
    TextureObject();
    ~TextureObject();
    TextureObject(const TextureObject&) = delete;
    TextureObject& operator=(const TextureObject&) = delete;

    /// Brings the copy up to date and binds it to the active texture unit.
    void Bind(const Texture& texture);
    /// Brings the copy up to date and makes it the target of drawing.
    void BindAsTarget(const Texture& texture);

private:
    void Upload(const Texture& texture, Texture::Rows rows);
    void SetSampling(const Texture& texture);

    unsigned name = 0;
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;
};

}  // namespace engine::gl
