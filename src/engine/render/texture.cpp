#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/core/services.h"
#include "engine/render/svg_header.h"
#include "engine/scene/resources.h"

namespace engine {

std::shared_ptr<Texture> Texture::Load(const ResourceFile& file) {
    auto texture = std::make_shared<Texture>(file.path);
    if (const auto drawing = The<Resources>().Find(file.name, Sprite::Extension)) {
        texture->repeats = SvgHeader::Parse(drawing->ReadBytes()).repeats;
    }
    return texture;
}

Texture::Texture(Bitmap pixels, Filter filter) : filter(filter) {
    SetPixels(std::move(pixels));
}

Texture::Texture(std::filesystem::path file)
    : filter(Filter::Mipmapped),
      makePixels([file = std::move(file)] { return Bitmap::Load(file); }),
      remake(makePixels) {}

Texture::Texture(int width, int height) : width(std::max(width, 1)), height(std::max(height, 1)) {}

int Texture::Width() const {
    MakePixels();
    return width;
}

int Texture::Height() const {
    MakePixels();
    return height;
}

const Bitmap& Texture::Pixels() const {
    MakePixels();
    ReadAgain();
    return pixels;
}

void Texture::SetPixels(Bitmap replacement) {
    makePixels = nullptr;
    remake = nullptr;
    isForgotten = false;
    pixels = std::move(replacement);
    width = std::max(pixels.Width(), 1);
    height = std::max(pixels.Height(), 1);
    changed = {0, height};
}

void Texture::SetPixelsLater(std::function<Bitmap()> make) {
    makePixels = std::move(make);
    remake = makePixels;
}

void Texture::SetPixels(const Bitmap& part, int x, int y) {
    if (Pixels().Width() == 0)
        SetPixels(Bitmap(width, height));
    remake = nullptr;
    pixels.Paste(part, x, y);

    const Rows rows{y, y + part.Height()};
    if (changed.begin == changed.end)
        changed = rows;
    changed = {std::min(changed.begin, rows.begin), std::max(changed.end, rows.end)};
}

void Texture::Clear() {
    MakePixels();
    remake = nullptr;
    isForgotten = false;
    pixels = {};
    changed = {0, height};
}

Texture::Rows Texture::TakeChangedRows() const {
    MakePixels();
    return std::exchange(changed, {});
}

void Texture::ForgetUploadedPixels() const {
    if (remake && !makePixels && changed.begin == changed.end) {
        pixels = {};
        isForgotten = true;
    }
}

void Texture::MakePixels() const {
    if (!makePixels)
        return;
    isForgotten = false;
    try {
        pixels = std::exchange(makePixels, nullptr)();
    } catch (const std::exception& error) {
        base::LogError("{}", error.what());
        pixels = Bitmap(1, 1);
        // The stand-in must not be forgotten, or the error would be logged at every upload.
        remake = nullptr;
    }
    width = pixels.Width();
    height = pixels.Height();
    changed = {0, height};
}

void Texture::ReadAgain() const {
    if (!isForgotten)
        return;
    isForgotten = false;
    try {
        pixels = remake();
    } catch (const std::exception& error) {
        // It was made once, so its file has changed or gone since; keep its size.
        base::LogError("{}", error.what());
        pixels = Bitmap(width, height);
        remake = nullptr;
    }
}

}  // namespace engine
