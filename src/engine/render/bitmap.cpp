/*
 * Turns PNG and JPEG bytes into rows of RGBA pixels and back, with SDL and SDL_image doing the
 * actual coding. Decoding first reads the width and height from the image's own header and refuses
 * a side over the limit, so the decoder only runs on sizes already accepted. The file functions
 * wrap the in-memory ones. Failures come out as exceptions, and pixels lie in one gapless array,
 * row after row from the top.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/render/file_bytes.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct ClaimedSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The range is checked first, so the substring is never shorter than asked; `count` must be at
// most 4 for the result to fit. The bytes 01 02 give 1 << 8 | 2 = 258.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at + count > bytes.size())
        throw std::runtime_error("the image is cut short");
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count)) {
        // Without the cast, a byte from 0x80 up could be sign-extended and overwrite the higher
        // bits.
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

ClaimedSize PngSize(std::string_view bytes) {
    const ClaimedSize size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    // The reads above reach up to byte 24, so this substring cannot begin past the end.
    if (bytes.substr(12, 4) != "IHDR")
        throw std::runtime_error("the image is damaged");
    return size;
}

ClaimedSize JpegSize(std::string_view bytes) {
    // Starts behind the two-byte start marker. A segment's length counts its own two bytes but not
    // the marker: one at 2 with length 16 is followed by one at 2 + 2 + 16 = 20.
    for (std::size_t at = 2;; at += 2 + BigEndian(bytes, at + 2, 2)) {
        // Only segments that state their length may be skipped, or the decoder could be led to
        // another frame header than the one measured here.
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        const bool hasLength =
            marker >= 0xFFC0 && marker < 0xFFFF && (marker < 0xFFD0 || marker > 0xFFDA);
        if (!hasLength)
            throw std::runtime_error("the image is damaged");
        // These two numbers lie among those of the frame headers but carry coding tables, so they
        // are skipped.
        const bool isTable = marker == 0xFFC4 || marker == 0xFFCC;
        if (marker <= 0xFFCF && !isTable) {
            // One byte of sample precision follows the length, then the height and only then the
            // width.
            return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("a bitmap's size is negative");
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const bool isPng = bytes.starts_with("\x89PNG\r\n\x1a\n");
    if (!isPng && !bytes.starts_with("\xff\xd8")) {
        throw std::runtime_error("not a PNG or JPEG image");
    }
    const ClaimedSize size = isPng ? PngSize(bytes) : JpegSize(bytes);
    if (std::max(size.width, size.height) > LargestSide) {
        throw std::runtime_error(
            fmt::format("an image of {} x {} is too large", size.width, size.height));
    }

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface decoded(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    // The loaders leave the stream open, so it is closed here whether or not decoding succeeded.
    SDL_RWclose(stream);
    if (!decoded)
        throw std::runtime_error(fmt::format("the image is damaged: {}", SDL_GetError()));

    // A screenful is 3.6 MB a copy. A picture with transparency comes out of the decoder in our
    // order already, and one without goes before its copy in our order is made: so no more than
    // two copies are ever held at once.
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                     SDL_FreeSurface);
        if (!rgba)
            throw std::runtime_error(SDL_GetError());
        decoded = std::move(rgba);
    }
    Bitmap bitmap(decoded->w, decoded->h);
    for (int row = 0; row < bitmap.height; ++row) {
        // SDL may pad its rows, so each one starts at a multiple of the pitch, not of the width.
        const auto* from = static_cast<const std::uint8_t*>(decoded->pixels) + row * decoded->pitch;
        std::copy_n(reinterpret_cast<const Pixel*>(from), bitmap.width,
                    bitmap.Pixels() + row * bitmap.width);
    }
    return bitmap;
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    // Stays outside the try, as the error for a missing file already names it.
    const std::string bytes = FileBytes(file);
    try {
        return Decode(bytes);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::string Bitmap::EncodePng() const {
    // The surface borrows this bitmap's pixels, and freeing it leaves them alone.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels()), width, height, 32,
                                           width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    // SDL has no memory stream that grows; this much holds a picture that does not compress at all.
    std::string bytes(pixels.size() * (sizeof(Pixel) + 2) + 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool encoded = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    // The stream's position is the PNG's length, so it must be read before closing; saving with 0
    // kept the stream open.
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (!encoded)
        throw std::runtime_error(fmt::format("cannot encode a PNG: {}", SDL_GetError()));
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // Encoding finishes before the replacing begins, so a failed encoding leaves the file
    // untouched.
    base::ReplaceFile(std::filesystem::absolute(file), EncodePng());
}

void Bitmap::Paste(const Bitmap& part, int x, int y) {
    if (x < 0 || y < 0 || x + part.width > width || y + part.height > height) {
        throw std::out_of_range("the pasted part does not fit into the bitmap");
    }
    for (int row = 0; row < part.height; ++row) {
        std::copy_n(part.Pixels() + row * part.width, part.width, Pixels() + (y + row) * width + x);
    }
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range(fmt::format("no pixel ({}, {}) in {} x {}", x, y, width, height));
    }
    // In a bitmap 4 wide, (1, 2) gives 2 * 4 + 1 = 9.
    return static_cast<std::size_t>(y) * width + x;
}

}  // namespace engine
