#include "engine/render/gl/texture_object.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::gl {
namespace {

/// Software rasterisers approximate the level of detail; a picture drawn a little finer than a
/// level's mark must still find that level.
constexpr float LevelMargin = 0.05f;
/// Past this, halving saves next to nothing.
constexpr int CoarsestBase = 6;

Pixel Premultiplied(Pixel pixel) {
    const auto scale = [&](int channel) {
        return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

/// The finest level of the chain that sampling with the nearest level reads at `drawnScale`: a
/// level d is read from a level of detail of d - 1/2 on. Two thirds of the size reads the half.
int FinestLevelRead(const Texture& texture, float drawnScale) {
    if (texture.filter != Texture::Filter::Mipmapped || !(drawnScale < 1) || drawnScale <= 0)
        return 0;
    const float detail = -std::log2(drawnScale) - LevelMargin;
    const int level = std::max(0, static_cast<int>(std::ceil(detail + 0.5f)) - 1);
    const int longest = std::max(texture.Width(), texture.Height());
    return std::min({level, CoarsestBase, static_cast<int>(std::log2(std::max(longest, 1)))});
}

/// Each pixel the mean of four, as the device makes the levels of a chain.
std::vector<Pixel> Halved(const std::vector<Pixel>& pixels, int& width, int& height) {
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    std::vector<Pixel> half(static_cast<std::size_t>(halfWidth) * halfHeight);
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
            const int low = std::min(2 * y, height - 1), high = std::min(2 * y + 1, height - 1);
            const Pixel* four[] = {&pixels[low * width + left], &pixels[low * width + right],
                                   &pixels[high * width + left], &pixels[high * width + right]};
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                int sum = 2;
                for (const Pixel* pixel : four)
                    sum += pixel->*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half[y * halfWidth + x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b),
                                       mean(&Pixel::a)};
        }
    }
    width = halfWidth;
    height = halfHeight;
    return half;
}

}  // namespace

TextureObject::TextureObject() {
    glGenTextures(1, &name);
}

TextureObject::~TextureObject() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &name);
}

void TextureObject::Bind(const Texture& texture, float drawnScale) {
    glBindTexture(GL_TEXTURE_2D, name);
    Texture::Rows rows = texture.TakeChangedRows();
    const int finest = FinestLevelRead(texture, drawnScale);
    if (width != texture.Width() || height != texture.Height() || finest < level) {
        width = texture.Width();
        height = texture.Height();
        level = finest;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(width >> level, 1),
                     std::max(height >> level, 1), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        rows = {0, height};
    }
    if (rows.begin < rows.end) {
        // A halved picture is made again as a whole.
        Upload(texture, level > 0 ? Texture::Rows{0, height} : rows);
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

std::size_t TextureObject::Bytes() const {
    const std::size_t base =
        sizeof(Pixel) * std::max(width >> level, 1) * std::max(height >> level, 1);
    // The levels of a chain add up to a third of the first.
    return isMipmapped ? base * 4 / 3 : base;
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
    int shownWidth = width;
    int shownCount = count;
    for (int i = 0; i < level; ++i)
        flipped = Halved(flipped, shownWidth, shownCount);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, (height >> level) - (rows.end >> level), shownWidth,
                    shownCount, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
}

void TextureObject::SetSampling(const Texture& texture) {
    const GLint near = texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    GLint far = near;
    isMipmapped = texture.filter == Texture::Filter::Mipmapped;
    if (isMipmapped) {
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
