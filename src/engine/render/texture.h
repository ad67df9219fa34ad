#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/serial.h"
#include "engine/render/bitmap.h"

namespace engine {

struct ResourceFile;

/// A picture that shaders sample, with (0, 0) at its lower left corner and (1, 1) at its upper
/// right. It is only a description: nothing is decoded or uploaded before it is first drawn.
/// Always held by a shared_ptr.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Filter {
        Nearest,    ///< hard pixels, as for a QR code
        Linear,     ///< for what is drawn near its own size, or changes often
        Mipmapped,  ///< also smooth when drawn much smaller
    };

    /// Pixels from `min` up to but not including `max`, counted from the lower left corner.
    struct Part {
        IVec2 min{0, 0};
        IVec2 max{0, 0};

        bool operator==(const Part&) const = default;
    };

    /// Clear pixels kept around the ink, so that filtering at its edge reads the same neighbours;
    /// the part's sides also lie on multiples of it, so that the halved levels are the same too.
    static constexpr int InkMargin = 4;

    /// Rows of the bitmap, from `begin` up to but not including `end`.
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    /// The build makes such a file of every SVG file.
    static constexpr std::string_view Extension = ".png";
    static std::shared_ptr<Texture> Load(const ResourceFile& file);

    explicit Texture(Bitmap pixels, Filter filter = Filter::Linear);
    /// Reads the file when its pixels are first needed.
    explicit Texture(std::filesystem::path file);
    /// A render texture: transparent until a camera draws into it or SetPixels is called.
    Texture(int width, int height);

    int Width() const;
    int Height() const;

    /// What was loaded or set; empty for what a camera drew. A file that cannot be read is logged
    /// once and gives one transparent pixel.
    const Bitmap& Pixels() const;
    /// Replaces the picture, and with it the size.
    void SetPixels(Bitmap pixels);
    /// The same, but `make` is only called if the picture is needed before it is replaced again,
    /// and called again if it is needed once the device holds it.
    void SetPixelsLater(std::function<Bitmap()> make);
    /// Replaces a part, whose top left corner is (x, y) in the bitmap.
    void SetPixels(const Bitmap& part, int x, int y);
    /// Makes it transparent, and frees its pixels.
    void Clear();

    /// The part that holds every pixel which is not wholly clear, with a margin of `InkMargin`
    /// clear pixels. Only that part need be kept and drawn: beyond it the picture is clear. It is
    /// the whole for a picture that repeats or was not read from a file.
    Part Inked() const;

    /// For the graphics device: the rows that changed since the last call.
    Rows TakeChangedRows() const;
    /// For the graphics device, once it holds the whole picture: frees the pixels of a texture
    /// that was read from a file or made later, and not changed since, which makes them again if
    /// they are needed. A level's pictures and a video's frames would otherwise be kept twice.
    void ForgetUploadedPixels() const;
    /// Whether its pixels were so freed, and can be made again for another upload.
    bool CanMakeAgain() const { return isForgotten; }

    /// Differs from that of every other texture, and from its own before its pixels last changed.
    std::uint64_t Revision() const { return revision; }
    /// For the graphics device: the texture was drawn into.
    void NoteDrawnInto() const { revision = NewSerial(); }
    /// For the graphics device: it let the picture go while it was not drawn. Should the picture
    /// come back, as the frames of a running animation do, it is kept longer the next time.
    void NoteLeftTheDevice() const { isKeptLonger = true; }
    /// For what shows it, as an animator whose state can no longer come back: it is not due
    /// again soon, so it need not be kept longer for having come back before.
    void NoteNotDueAgain() const { isKeptLonger = false; }
    bool IsKeptLonger() const { return isKeptLonger; }

    Filter filter = Filter::Linear;
    bool repeats = false;

private:
    void MakePixels() const;
    void ReadAgain() const;

    mutable std::function<Bitmap()> makePixels;
    /// What makes the pixels again, while they are still what it makes.
    mutable std::function<Bitmap()> remake;
    mutable bool isForgotten = false;
    mutable bool isKeptLonger = false;
    /// The part that holds the ink of what was read from a file; none for what was set.
    mutable std::optional<Part> inked;
    bool readsFile = false;
    mutable Bitmap pixels;
    mutable int width = 0;
    mutable int height = 0;
    mutable Rows changed;
    mutable std::uint64_t revision = NewSerial();
};

}  // namespace engine
