#include "engine/render/gl/texture_object.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

namespace engine::gl {
namespace {

Pixel Premultiplied(Pixel pixel) {
    const auto scale = [&](int channel) {
        return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

TextureObject::TextureObject() {
    glGenTextures(1, &name);
}

TextureObject::~TextureObject() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &name);
}

void TextureObject::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, name);
    Texture::Rows rows = texture.TakeChangedRows();
    if (width != texture.Width() || height != texture.Height()) {
        width = texture.Width();
        height = texture.Height();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        rows = {0, height};
    }
    if (rows.begin < rows.end) {
        Upload(texture, rows);
        SetSampling(texture);
        texture.ForgetUploadedPixels();
    }
}

void TextureObject::BindAsTarget(const Texture& texture) {
    Bind(texture);
    const bool isNew = framebuffer == 0;
    if (isNew)
        glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (isNew)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

void TextureObject::Upload(const Texture& texture, Texture::Rows rows) {
    const Bitmap& bitmap = texture.Pixels();
    const int count = rows.end - rows.begin;
    std::vector<Pixel> flipped(static_cast<std::size_t>(width) * count);
    if (bitmap.Width() == width && bitmap.Height() == height) {
        for (int i = 0; i < count; ++i) {
            const Pixel* row = &bitmap.At(0, rows.end - 1 - i);
            std::transform(row, row + width, flipped.begin() + i * width, Premultiplied);
        }
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height - rows.end, width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                    flipped.data());
}

void TextureObject::SetSampling(const Texture& texture) {
    const GLint near = texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    GLint far = near;
    if (texture.filter == Texture::Filter::Mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // Blending two levels would double the cost on a software rasteriser.
        far = GL_LINEAR_MIPMAP_NEAREST;
    }
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, far);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine::gl
