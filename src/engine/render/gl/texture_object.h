#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// How many pixels of the target one of a texture's pixels covers, at the most and at the least;
/// infinite where that is not known.
struct DrawnScales {
    float most = Batcher::Unknown;
    float least = Batcher::Unknown;
};

/// The copy of a Texture on the graphics device: bottom row first, colours multiplied by alpha so
/// that filtering leaves no dark fringes. A mipmapped texture that is only drawn smaller than its
/// size starts its chain at the first level that sampling reads, and the finer ones are not kept;
/// while it is drawn at scales that all read that one level, it keeps no chain at all, and is
/// kept no larger than it is drawn, in sixteenths of a level.
/// Where the picture is sampled only through the main texture, it keeps only the inked part.
/// A picture in shades of grey keeps two channels, and one in white alone keeps one: the device
/// reads the others from them, so that shaders see the same colours.
class TextureObject {
public:
    /// A picture kept without a chain may be kept at 15/16 to 9/16 of a level, block by block:
    /// each block of 16 pixels square becomes one of 15 to 9.
    static constexpr int Block = 16;
    static constexpr int StepsPerLevel = 8;

    TextureObject();
    ~TextureObject();
    TextureObject(const TextureObject&) = delete;
    TextureObject& operator=(const TextureObject&) = delete;

    /// Brings the copy up to date and binds it to the active texture unit, at the scales at which
    /// it is drawn. `isMain`: shaders read it through `MainTexture()`, which maps the texture's
    /// coordinates to the part that is kept. Once it has been read otherwise, it is kept whole.
    void Bind(const Texture& texture, DrawnScales drawn = {}, bool isMain = false);
    /// Brings the copy up to date and makes it the target of drawing.
    void BindAsTarget(const Texture& texture);

    /// A target that was cleared whole in `frame`, or drawn into then.
    void NoteClearedWhole(long frame) {
        clearedIn = frame;
        isDrawnFromClear = true;
    }
    void NoteDrawnInto(long frame) { isDrawnFromClear = isDrawnFromClear && clearedIn == frame; }
    /// Whether it is a target whose every picture was drawn on one cleared in the same frame, as a
    /// camera's is: it need not be kept while it is not used, and comes back clear.
    bool IsDrawnFromClear() const { return isDrawnFromClear; }

    /// What the device holds for it.
    std::size_t Bytes() const;
    /// Scale in x and y, then offset, from the texture's coordinates to those of the part kept.
    Vec4 KeptUvs() const;
    /// Whether it holds a chain of smaller levels, as it did when it was last bound.
    bool IsMipmapped() const { return isMipmapped; }
    /// Changes whenever what it holds, or how it is sampled, does: the same texture drawn larger
    /// elsewhere may have it keep a finer picture.
    std::uint64_t Revision() const { return revision; }

private:
    /// How the pixels are stored, from the fewest channels to the most.
    enum class Form { White, Grey, Colour };
    /// How the device stores a form: its channels, the GL storage and pixel layout, and the
    /// channel that alpha is read from.
    struct Storage {
        int channels;
        int internal;
        unsigned layout;
        int alpha;
    };
    static const Storage& StorageOf(Form form);

    /// The fewest channels that hold the kept part of these rows, premultiplied, without loss.
    Form FormOf(const Texture& texture, Texture::Rows rows) const;
    /// Of these rows of the bitmap, those within the kept part.
    Texture::Rows BitmapRows(Texture::Rows rows) const;
    /// The pixels as the device takes them in `form`, which has fewer than four channels.
    static std::vector<std::uint8_t> Packed(const std::vector<Pixel>& pixels, Form form);

    /// The part of `texture` to keep, at the level of detail `level`.
    Texture::Part PartToKeep(const Texture& texture, int level, int steps) const;
    /// The kept part at the level kept, in whole blocks when it is kept smaller still; and then as
    /// the device holds it.
    IVec2 LevelPartSize() const;
    IVec2 KeptSize() const;
    static IVec2 SizeSpanned(Texture::Part part, int level, int steps);
    static IVec2 SizeKept(Texture::Part part, int level, int steps);
    /// How many times smaller than its own a picture kept so many steps below it is, as a power
    /// of two.
    static float Octaves(int steps);
    /// The rows of the kept part, bottom first, premultiplied and halved to the level kept.
    std::vector<Pixel> Prepare(const Texture& texture, Texture::Rows rows, int& lowest,
                               int& count) const;
    /// Gives the device storage in `form` for the kept part, at the level kept.
    void Allocate(Form form);
    void Upload(const Texture& texture, Texture::Rows rows, bool isAllocated);
    void SetSampling(const Texture& texture);

    unsigned name = 0;
    unsigned framebuffer = 0;
    std::uint64_t revision = NewSerial();
    int width = 0;
    int height = 0;
    /// Of the texture's own pixels, from its lower left corner.
    Texture::Part kept;
    bool isKeptWhole = false;
    /// How many times the picture on the device was halved from the texture's own.
    int level = 0;
    /// Sixteenths of `level` less than the whole by which a picture kept without a chain is
    /// smaller.
    int steps = 0;
    bool isMipmapped = false;
    /// Whether a mipmapped texture has been drawn at scales that read more than one level. Until
    /// then the device keeps the one level that is read, and no chain.
    bool needsChain = false;
    Form form = Form::Colour;
    /// Drawn into by the device, which needs all four channels.
    bool isTarget = false;
    long clearedIn = -1;
    bool isDrawnFromClear = false;
};

}  // namespace engine::gl
