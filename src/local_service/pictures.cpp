#include "local_service/pictures.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "base/qr_code.h"
#include "base/text.h"

namespace local_service {
namespace {

/// Grey levels, row by row from the top.
struct Picture {
    Picture(int width, int height, uint8_t paper)
        : width(width), height(height), pixels(width * height, paper) {}

    uint8_t& At(int x, int y) { return pixels[y * width + x]; }

    int width;
    int height;
    std::vector<uint8_t> pixels;
};

struct Point {
    float x;
    float y;
};

/// Each digit as one stroke of a pen, through points "xy" of a grid 5 wide and 9 high.
constexpr const char* Strokes[10] = {
    "20 11 03 05 17 28 37 45 43 31 20",
    "12 30 38",
    "02 01 10 30 41 43 08 48",
    "01 10 30 41 43 24 45 47 38 18 07",
    "38 30 06 46",
    "40 00 04 13 33 44 47 38 18 07",
    "30 20 02 07 18 38 47 45 34 14 05",
    "00 40 18",
    "14 03 01 10 30 41 43 34 14 05 07 18 38 47 45 34",
    "43 34 14 03 01 10 30 41 46 28 18",
};

std::string ToPng(const Picture& picture) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.width),
                    .height = static_cast<png_uint_32>(picture.height),
                    .format = PNG_FORMAT_GRAY,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, picture.pixels.data(), 0,
                                   nullptr)) {
        throw std::runtime_error(image.message);
    }
    png.resize(size);
    return png;
}

float DistanceToLine(Point point, Point from, Point to) {
    const Point line{to.x - from.x, to.y - from.y};
    const Point offset{point.x - from.x, point.y - from.y};
    const float along = std::clamp(
        (offset.x * line.x + offset.y * line.y) / (line.x * line.x + line.y * line.y), 0.0f, 1.0f);
    return std::hypot(offset.x - along * line.x, offset.y - along * line.y);
}

void DrawLine(Picture& picture, Point from, Point to, float radius) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float outside = DistanceToLine({x + 0.5f, y + 0.5f}, from, to) - radius;
            const auto grey = static_cast<uint8_t>(std::clamp(30 + outside * 200, 30.0f, 255.0f));
            picture.At(x, y) = std::min(picture.At(x, y), grey);
        }
    }
}

void DrawDigit(Picture& picture, char digit, Point centre, float slant) {
    constexpr float GridStep = 4.5f;
    std::vector<Point> points;
    for (const std::string& cell : base::Split(Strokes[digit - '0'], " ")) {
        const Point offset{(cell[0] - '2') * GridStep, (cell[1] - '4') * GridStep};
        points.push_back({centre.x + offset.x + slant * offset.y, centre.y + offset.y});
    }
    for (size_t i = 1; i < points.size(); ++i) {
        DrawLine(picture, points[i - 1], points[i], 1.5f);
    }
}

}  // namespace

std::string QrCodePicture(std::string_view text, int size) {
    const base::QrBitmap code =
        base::EncodeQrCode(text, {.margin = 2, .width = size, .height = size});
    Picture picture(code.width, code.height, 255);
    std::ranges::transform(code.dark, picture.pixels.begin(),
                           [](bool dark) { return dark ? 0 : 255; });
    return ToPng(picture);
}

std::string CaptchaPicture(std::string_view digits) {
    constexpr int Advance = 32;
    std::minstd_rand random(std::hash<std::string_view>()(digits));
    std::uniform_real_distribution<float> wobble(-1, 1);

    Picture picture(Advance * (digits.size() + 1), 64, 235);
    const float middle = picture.height / 2.0f;
    float x = 0;
    for (const char digit : digits) {
        x += Advance;
        const float y = middle + 6 * wobble(random);
        DrawDigit(picture, digit, {x, y}, 0.25f * wobble(random));
    }
    const float tilt = 20 * wobble(random);
    DrawLine(picture, {0, middle - tilt}, {x + Advance, middle + tilt}, 0);
    return ToPng(picture);
}

}  // namespace local_service
