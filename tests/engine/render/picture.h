#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "support/engine/test_app.h"

namespace engine {

inline void PrintTo(const Pixel& pixel, std::ostream* stream) {
    *stream << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

inline constexpr Pixel Black{0, 0, 0, 255};
inline constexpr Pixel White{255, 255, 255, 255};
inline constexpr Pixel Red{255, 0, 0, 255};
inline constexpr Pixel Green{0, 255, 0, 255};
inline constexpr Pixel Blue{0, 0, 255, 255};

MATCHER_P3(IsAbout, r, g, b, "") {
    return std::abs(arg.r - r) <= 4 && std::abs(arg.g - g) <= 4 && std::abs(arg.b - b) <= 4;
}

/// A screen of 200 x 100 pixels whose main camera shows 10 pixels for each unit, around the origin.
class PictureTest : public testing::Test {
protected:
    PictureTest() { The<Screen>().ReportSize({200, 100}); }

    /// Loads the main camera and `nodes`, and takes a picture.
    void Show(const std::string& nodes) {
        app.LoadScene("- {name: Camera, tag: MainCamera, Camera: {Layers: [0]}}\n" + nodes);
        Shoot();
    }
    void Shoot() { picture = The<Graphics>().Capture(); }

    /// The pixel that covers a point of the world.
    Pixel At(float x, float y) const {
        return picture.At(static_cast<int>(100 + x * 10), static_cast<int>(50 - y * 10));
    }

    /// In a close-up of 100 pixels for each unit around the origin, how much of the pixel at a
    /// point of the world is covered by what is drawn on black with green `full`, from 0 to 1.
    float CloseUpCover(float x, float y, float full) const {
        return picture.At(static_cast<int>(100 + x * 100), static_cast<int>(50 - y * 100)).g / full;
    }

    /// The white in the picture, in square units.
    double WhiteArea() const {
        double sum = 0;
        for (int i = 0; i < 200 * 100; ++i)
            sum += picture.Pixels()[i].g / 255.0;
        return sum / 100;
    }

    int PartlyCoveredPixels() const {
        return std::count_if(picture.Pixels(), picture.Pixels() + 200 * 100,
                             [](Pixel pixel) { return pixel.g > 30 && pixel.g < 225; });
    }

    support::TestApp app;
    Bitmap picture;
};

}  // namespace engine
