/*
 * Holds a picture's pixels, makes them when first asked for and can free them after an upload.
 * `makePixels` is work still to be done, which MakePixels takes and runs once; `remake` is kept to
 * make the same pixels again. Changed rows gather until TakeChangedRows hands them over, and only
 * then can ForgetUploadedPixels free the bitmap, which Pixels brings back through ReadAgain. A
 * change of picture takes a new revision at once, even when its pixels are still to be made.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/core/services.h"
#include "engine/render/svg_header.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

// Leaves at least one margin and lands on a multiple of it: 10 gives 4, and 3 gives 0.
int RoundedDown(int value) {
    return std::max(0, (value - Texture::InkMargin) / Texture::InkMargin * Texture::InkMargin);
}

// The same upwards: 8 gives 12 and 10 gives 16, unless the picture ends before that.
int RoundedUp(int value, int limit) {
    constexpr int Margin = Texture::InkMargin;
    return std::min(limit, (value + 2 * Margin - 1) / Margin * Margin);
}

/// The part of `bitmap` that holds its ink, with the margin, from the lower left corner.
Texture::Part InkOf(const Bitmap& bitmap) {
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    IVec2 low(width, height);
    IVec2 high(0, 0);
    for (int row = 0; row < height; ++row) {
        const Pixel* pixels = &bitmap.At(0, row);
        const auto isInk = [](const Pixel& pixel) { return pixel.a > 0; };
        const Pixel* first = std::find_if(pixels, pixels + width, isInk);
        if (first == pixels + width)
            continue;
        // Searching backwards, base() is one past the last ink, as the exclusive `max` needs. It
        // cannot fail, since the row has ink.
        const Pixel* last = std::find_if(std::make_reverse_iterator(pixels + width),
                                         std::make_reverse_iterator(pixels), isInk)
                                .base();
        // Bitmap rows count from the top, parts from the bottom.
        const int y = height - 1 - row;
        low = glm::min(low, IVec2(first - pixels, y));
        high = glm::max(high, IVec2(last - pixels, y + 1));
    }
    // Without ink, `low` and `high` keep their starting values. One pixel then stands for the
    // picture, so that the part is not empty.
    if (low.x >= high.x)
        return {{0, 0}, {std::min(width, 1), std::min(height, 1)}};
    return {{RoundedDown(low.x), RoundedDown(low.y)},
            {RoundedUp(high.x, width), RoundedUp(high.y, height)}};
}

}  // namespace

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

// `remake` copies `makePixels`, which works because that member is declared, and so initialised,
// first.
Texture::Texture(std::filesystem::path file)
    : filter(Filter::Mipmapped),
      makePixels([file = std::move(file)] { return Bitmap::Load(file); }),
      remake(makePixels),
      readsFile(true) {}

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
    // The order matters: a pending picture replaces a forgotten one, and MakePixels clears
    // `isForgotten`, so the old one is not made in vain.
    MakePixels();
    ReadAgain();
    return pixels;
}

void Texture::SetPixels(Bitmap replacement) {
    makePixels = nullptr;
    readsFile = false;
    inked.reset();
    remake = nullptr;
    isForgotten = false;
    pixels = std::move(replacement);
    width = std::max(pixels.Width(), 1);
    height = std::max(pixels.Height(), 1);
    changed = {0, height};
    revision = NewSerial();
}

void Texture::SetPixelsLater(std::function<Bitmap()> make) {
    // The old pixels and size stay until MakePixels runs, which any question about the size brings
    // about.
    makePixels = std::move(make);
    readsFile = false;
    inked.reset();
    remake = makePixels;
    revision = NewSerial();
}

void Texture::SetPixels(const Bitmap& part, int x, int y) {
    // Pixels() first makes whatever is pending or forgotten, so the part lands on the real
    // picture. A render texture has no bitmap yet and gets one of its own size.
    if (Pixels().Width() == 0)
        SetPixels(Bitmap(width, height));
    // Making the picture again would lose the pasted part, so from here the pixels must be kept.
    remake = nullptr;
    readsFile = false;
    inked.reset();
    pixels.Paste(part, x, y);

    const Rows rows{y, y + part.Height()};
    // An empty range is replaced, since merging with its 0 would add rows from the top. Otherwise
    // one range spans both: 10 to 20 and 40 to 50 become 10 to 50.
    if (changed.begin == changed.end)
        changed = rows;
    changed = {std::min(changed.begin, rows.begin), std::max(changed.end, rows.end)};
    revision = NewSerial();
}

void Texture::Clear() {
    // A picture still to be made is dropped unmade: making it, a video's frame say, costs a
    // decode only to be thrown away. The size stays that of the last picture made.
    makePixels = nullptr;
    remake = nullptr;
    readsFile = false;
    inked.reset();
    // With `remake` gone, ReadAgain would call an empty function if this stayed true.
    isForgotten = false;
    pixels = {};
    changed = {0, height};
    revision = NewSerial();
}

Texture::Part Texture::Inked() const {
    // Must come first, since it sets both `inked` and the size.
    MakePixels();
    if (!inked || repeats)
        return {{0, 0}, {width, height}};
    return *inked;
}

Texture::Rows Texture::TakeChangedRows() const {
    MakePixels();
    return std::exchange(changed, {});
}

void Texture::ForgetUploadedPixels() const {
    // Frees only what can be made again, is not about to be replaced and has no rows waiting for
    // upload. The size stays, so asking for it decodes nothing.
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
        // The function is taken out before it runs, so one that throws is not called again.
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
    if (readsFile)
        inked = InkOf(pixels);
}

void Texture::ReadAgain() const {
    if (!isForgotten)
        return;
    isForgotten = false;
    try {
        // The changed rows and the revision stay as they are, so making the pixels again does not
        // count as a change.
        pixels = remake();
    } catch (const std::exception& error) {
        // It was made once, so its file has changed or gone since; keep its size.
        base::LogError("{}", error.what());
        pixels = Bitmap(width, height);
        remake = nullptr;
    }
}

}  // namespace engine
