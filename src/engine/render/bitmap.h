#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Eight bits a channel; the colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. As in a file, row 0 is the top one.
class Bitmap {
public:
    /// The longest side that is decoded, so that a small file cannot claim a huge picture.
    static constexpr int LargestSide = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads PNG or JPEG bytes. Throws if they are neither, are damaged or too large.
    static Bitmap Decode(std::string_view bytes);
    /// As Decode; what it throws names the file.
    static Bitmap Load(const std::filesystem::path& file);

    std::string EncodePng() const;
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }

    /// Throws outside the picture.
    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[IndexOf(x, y)]; }

    /// All rows, without gaps.
    Pixel* Pixels() { return pixels.data(); }
    const Pixel* Pixels() const { return pixels.data(); }

    /// Copies `part` so that its top left corner lies at (x, y). Throws if it does not fit.
    void Paste(const Bitmap& part, int x, int y);

private:
    std::size_t IndexOf(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
