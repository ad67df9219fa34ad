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

/// How finely the picture is kept, in steps below its own size: the finest level read, or, for a
/// picture that does not repeat and is kept without a chain, the steps past that level at which
/// it is still no smaller than it is drawn. One only ever drawn at 0.8 of its size keeps 13/16 of
/// it.
int StepsToKeep(const Texture& texture, float drawnScale) {
    constexpr int PerLevel = TextureObject::StepsPerLevel;
    const int finest = FinestLevelRead(texture, drawnScale) * PerLevel;
    if (texture.filter != Texture::Filter::Mipmapped || texture.repeats || !(drawnScale < 1) ||
        drawnScale <= 0)
        return finest;
    // The level at which it is drawn no larger than it is kept, then sixteenths of that level.
    const int level = static_cast<int>(std::floor(-std::log2(drawnScale)));
    const float atLevel = std::ldexp(drawnScale, level);
    const int sixteenths =
        std::clamp(static_cast<int>(std::ceil(atLevel * TextureObject::Block - 1e-4f)),
                   TextureObject::Block - PerLevel + 1, TextureObject::Block);
    return std::clamp(level * PerLevel + TextureObject::Block - sixteenths, finest,
                      CoarsestBase * PerLevel);
}

/// Whether sampling at `leastScale` or larger reads no level coarser than `level`. MainTexture()
/// biases the level of detail by -0.4, towards the sharper level; a margin is left for the
/// rasteriser's approximations.
bool ReadsNoLevelBeyond(float level, float leastScale) {
    constexpr float Bias = 0.4f;
    constexpr float Margin = 0.2f;
    return leastScale > 0 && leastScale != Batcher::Unknown &&
           -std::log2(leastScale) < level + 0.5f + Bias - Margin;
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

/// For each of the `to` pixels that a row of `from` pixels becomes, the first of those it covers,
/// and how much of each of them.
struct Cover {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Cover> Covers(int from, int to) {
    std::vector<Cover> covers(to);
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * step, end = (i + 1) * step;
        Cover& cover = covers[i];
        cover.first = static_cast<int>(begin);
        for (int source = cover.first; source < end; ++source) {
            const double overlap =
                std::min<double>(end, source + 1) - std::max<double>(begin, source);
            if (overlap > 1e-9)
                cover.weights.push_back(static_cast<float>(overlap / step));
        }
    }
    return covers;
}

/// Every block of `Block` pixels square becomes one of `kept` pixels square, each the mean of those
/// it covers, weighed by how much of each: halving, generalised to sixteenths. The picture is taken
/// as if its last pixels went on to fill the last block, as sampling at its edge takes them.
std::vector<Pixel> Shrunk(const std::vector<Pixel>& pixels, int& width, int& height, int kept) {
    constexpr int Block = TextureObject::Block;
    const std::vector<Cover> covers = Covers(Block, kept);
    const auto size = [&](int length) { return (length + Block - 1) / Block * kept; };
    const auto cover = [&](int index) -> const Cover& { return covers[index % kept]; };
    const auto source = [&](int index, int i, int length) {
        return std::min(index / kept * Block + cover(index).first + i, length - 1);
    };
    const int newWidth = size(width);
    const int newHeight = size(height);
    // One row of the result at a time, in floats so that rounding happens once: a whole picture
    // in floats would hold four times its own size while it is shrunk.
    std::vector<Pixel> shrunk(static_cast<std::size_t>(newWidth) * newHeight);
    std::vector<Vec4> row(newWidth);
    for (int y = 0; y < newHeight; ++y) {
        std::ranges::fill(row, Vec4(0));
        for (std::size_t j = 0; j < cover(y).weights.size(); ++j) {
            const Pixel* line = &pixels[source(y, static_cast<int>(j), height) * width];
            for (int x = 0; x < newWidth; ++x) {
                Vec4 sum(0);
                for (std::size_t i = 0; i < cover(x).weights.size(); ++i) {
                    const Pixel& pixel = line[source(x, static_cast<int>(i), width)];
                    sum += cover(x).weights[i] * Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
                }
                row[x] += cover(y).weights[j] * sum;
            }
        }
        for (int x = 0; x < newWidth; ++x) {
            const glm::ivec4 rounded = glm::clamp(glm::ivec4(glm::round(row[x])), 0, 255);
            shrunk[y * newWidth + x] = {
                static_cast<std::uint8_t>(rounded.r), static_cast<std::uint8_t>(rounded.g),
                static_cast<std::uint8_t>(rounded.b), static_cast<std::uint8_t>(rounded.a)};
        }
    }
    width = newWidth;
    height = newHeight;
    return shrunk;
}

}  // namespace

TextureObject::TextureObject() {
    glGenTextures(1, &name);
}

TextureObject::~TextureObject() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &name);
}

void TextureObject::Bind(const Texture& texture, DrawnScales drawn, bool isMain) {
    glBindTexture(GL_TEXTURE_2D, name);
    isKeptWhole = isKeptWhole || !isMain;
    Texture::Rows rows = texture.TakeChangedRows();
    const bool isResized = width != texture.Width() || height != texture.Height();
    int next = StepsToKeep(texture, drawn.most);
    if (!isResized)
        next = std::min(next, level * StepsPerLevel + steps);
    const bool wasChained = needsChain;
    needsChain = needsChain || (texture.filter == Texture::Filter::Mipmapped &&
                                !ReadsNoLevelBeyond(Octaves(next), drawn.least));
    // A chain is halved from whole levels.
    if (needsChain)
        next = next / StepsPerLevel * StepsPerLevel;
    const int nextLevel = next / StepsPerLevel;
    // A small picture filled out to whole blocks may cost more than it saves. That is judged on
    // the whole of it, so that its ink is kept alike however much of it is kept.
    const Texture::Part whole{{0, 0}, {texture.Width(), texture.Height()}};
    const auto area = [&](int steps) {
        const IVec2 size = SizeKept(whole, nextLevel, steps);
        return size.x * size.y;
    };
    if (area(next % StepsPerLevel) >= area(0))
        next = nextLevel * StepsPerLevel;
    const Texture::Part part = PartToKeep(texture, nextLevel, next % StepsPerLevel);
    const bool isReshaped = isResized || next != level * StepsPerLevel + steps || part != kept ||
                            (needsChain && !wasChained && height > 0);
    if (isReshaped || (isTarget && form != Form::Colour)) {
        width = texture.Width();
        height = texture.Height();
        level = nextLevel;
        steps = next % StepsPerLevel;
        kept = part;
        rows = {0, height};
    }
    if (rows.begin < rows.end) {
        // A halved or trimmed picture is made again as a whole.
        const bool isWhole =
            level == 0 && steps == 0 && kept == Texture::Part{{0, 0}, {width, height}};
        const bool isAll = !isWhole || rows.end - rows.begin == height;
        Upload(texture, isAll ? Texture::Rows{0, height} : rows, !isAll);
        SetSampling(texture);
        texture.ForgetUploadedPixels();
    }
}

void TextureObject::BindAsTarget(const Texture& texture) {
    isTarget = true;
    Bind(texture);
    const bool isNew = framebuffer == 0;
    if (isNew)
        glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (isNew)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

std::size_t TextureObject::Bytes() const {
    const IVec2 size = KeptSize();
    const std::size_t base = StorageOf(form).channels * size.x * size.y;
    // The levels of a chain add up to a third of the first.
    return isMipmapped ? base * 4 / 3 : base;
}

Vec4 TextureObject::KeptUvs() const {
    // Texel for texel, at the level that the device holds, as the whole picture would be sampled;
    // a picture kept between levels spans the same part.
    const Vec2 whole(std::max(width >> level, 1), std::max(height >> level, 1));
    const Vec2 size = LevelPartSize();
    const Vec2 offset = Vec2(kept.min >> level) / size;
    return {whole / size, -offset};
}

Texture::Part TextureObject::PartToKeep(const Texture& texture, int atLevel, int atSteps) const {
    const IVec2 size(texture.Width(), texture.Height());
    if (isKeptWhole)
        return {{0, 0}, size};
    // Its sides lie on whole pixels of the level, or whole blocks of them when it is kept smaller
    // still, so that the levels are halved, and the blocks shrunk, alike.
    const int step = std::max(Texture::InkMargin, (atSteps > 0 ? Block : 1) << atLevel);
    const Texture::Part inked = texture.Inked();
    return {inked.min / step * step, glm::min((inked.max + step - 1) / step * step, size)};
}

IVec2 TextureObject::SizeSpanned(Texture::Part part, int level, int steps) {
    const IVec2 size = glm::max((part.max >> level) - (part.min >> level), 1);
    return steps > 0 ? (size + Block - 1) / Block * Block : size;
}

IVec2 TextureObject::SizeKept(Texture::Part part, int level, int steps) {
    const IVec2 size = SizeSpanned(part, level, steps);
    return steps > 0 ? size / Block * (Block - steps) : size;
}

IVec2 TextureObject::LevelPartSize() const {
    return SizeSpanned(kept, level, steps);
}

IVec2 TextureObject::KeptSize() const {
    return SizeKept(kept, level, steps);
}

float TextureObject::Octaves(int steps) {
    const int sixteenths = Block - steps % StepsPerLevel;
    return static_cast<float>(steps / StepsPerLevel) - std::log2(sixteenths / float(Block));
}

const TextureObject::Storage& TextureObject::StorageOf(Form form) {
    static const Storage white{1, GL_R8, GL_RED, GL_RED};
    static const Storage grey{2, GL_RG8, GL_RG, GL_GREEN};
    static const Storage colour{4, GL_RGBA8, GL_RGBA, GL_ALPHA};
    return form == Form::White ? white : form == Form::Grey ? grey : colour;
}

TextureObject::Form TextureObject::FormOf(const Texture& texture, Texture::Rows rows) const {
    const Bitmap& bitmap = texture.Pixels();
    if (bitmap.Width() != width || bitmap.Height() != height)
        return Form::White;  // clear
    // Judged on the pixels as they are: where they are grey, or white, so are they premultiplied.
    Form found = Form::White;
    const auto [top, bottom] = BitmapRows(rows);
    for (int y = top; y < bottom; ++y) {
        const Pixel* row = &bitmap.At(kept.min.x, y);
        for (const Pixel* pixel = row; pixel != row + (kept.max.x - kept.min.x); ++pixel) {
            if (pixel->a == 0)
                continue;
            if (pixel->r != pixel->g || pixel->g != pixel->b)
                return Form::Colour;
            if (pixel->r != 255)
                found = Form::Grey;
        }
    }
    return found;
}

Texture::Rows TextureObject::BitmapRows(Texture::Rows rows) const {
    return {std::max(rows.begin, height - kept.max.y), std::min(rows.end, height - kept.min.y)};
}

std::vector<std::uint8_t> TextureObject::Packed(const std::vector<Pixel>& pixels, Form form) {
    std::vector<std::uint8_t> packed;
    packed.reserve(pixels.size() * (form == Form::Grey ? 2 : 1));
    for (const Pixel& pixel : pixels) {
        packed.push_back(pixel.r);
        if (form == Form::Grey)
            packed.push_back(pixel.a);
    }
    return packed;
}

std::vector<Pixel> TextureObject::Prepare(const Texture& texture, Texture::Rows rows, int& lowest,
                                          int& count) const {
    const Bitmap& bitmap = texture.Pixels();
    // The rows and columns of the bitmap that are uploaded.
    const int left = kept.min.x;
    const int columns = kept.max.x - kept.min.x;
    const auto [top, bottom] = BitmapRows(rows);
    const int shown = std::max(bottom - top, 0);
    std::vector<Pixel> flipped(static_cast<std::size_t>(columns) * shown);
    if (bitmap.Width() == width && bitmap.Height() == height) {
        for (int i = 0; i < shown; ++i) {
            const Pixel* row = &bitmap.At(left, bottom - 1 - i);
            std::transform(row, row + columns, flipped.begin() + i * columns, Premultiplied);
        }
    }
    int shownWidth = columns;
    count = shown;
    for (int i = 0; i < level; ++i)
        flipped = Halved(flipped, shownWidth, count);
    if (steps > 0)
        flipped = Shrunk(flipped, shownWidth, count, Block - steps);
    lowest = ((height - bottom) >> level) - (kept.min.y >> level);
    return flipped;
}

void TextureObject::Allocate(Form newForm) {
    revision = NewSerial();
    form = newForm;
    const IVec2 size = KeptSize();
    const Storage& storage = StorageOf(form);
    glTexImage2D(GL_TEXTURE_2D, 0, storage.internal, size.x, size.y, 0, storage.layout,
                 GL_UNSIGNED_BYTE, nullptr);
    const GLint swizzle[] = {GL_RED, form == Form::Colour ? GL_GREEN : GL_RED,
                             form == Form::Colour ? GL_BLUE : GL_RED, storage.alpha};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
}

void TextureObject::Upload(const Texture& texture, Texture::Rows rows, bool isAllocated) {
    revision = NewSerial();
    const auto formOf = [&] { return isTarget ? Form::Colour : FormOf(texture, rows); };
    Form needed = formOf();
    if (isAllocated && needed > form) {
        // Rows in more channels than the rest: all are stored again in those.
        rows = {0, height};
        isAllocated = false;
        needed = formOf();
    }
    if (!isAllocated)
        Allocate(needed);
    // A picture kept at its own size goes up a band of rows at a time, so that no copy of all of
    // it is made beside its pixels: a video's frame would otherwise be held twice more.
    constexpr int BandRows = 64;
    const int band = level == 0 && steps == 0 ? BandRows : std::max(rows.end - rows.begin, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int begin = rows.begin; begin < rows.end; begin += band) {
        int lowest = 0;
        int count = 0;
        const std::vector<Pixel> pixels =
            Prepare(texture, {begin, std::min(begin + band, rows.end)}, lowest, count);
        if (count == 0)
            continue;
        const int columns = static_cast<int>(pixels.size()) / count;
        const std::vector<std::uint8_t> packed =
            form == Form::Colour ? std::vector<std::uint8_t>{} : Packed(pixels, form);
        const void* data =
            form == Form::Colour ? static_cast<const void*>(pixels.data()) : packed.data();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, lowest, columns, count, StorageOf(form).layout,
                        GL_UNSIGNED_BYTE, data);
    }
}

void TextureObject::SetSampling(const Texture& texture) {
    revision = NewSerial();
    const GLint near = texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    GLint far = near;
    isMipmapped = texture.filter == Texture::Filter::Mipmapped && needsChain;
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
