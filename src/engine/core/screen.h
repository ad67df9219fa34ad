#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// What the game knows of the window and its monitor, and what it asks of them. A real window
/// keeps this up to date; without one it stands for a 1280x720 window on a monitor of that size.
class Screen {
public:
    /// The drawable area, in pixels.
    IVec2 Size() const { return size; }
    /// How many pixels a point of the window's own measure spans; more than 1 on a dense display.
    float PixelsPerPoint() const { return pixelsPerPoint; }
    float Aspect() const { return static_cast<float>(size.x) / size.y; }
    /// The monitor's current resolution.
    IVec2 DisplaySize() const { return displaySize; }
    /// The resolutions that the monitor offers, smallest first.
    const std::vector<IVec2>& Resolutions() const { return resolutions; }
    /// The monitor's refreshes a second.
    int RefreshRate() const { return refreshRate; }
    bool IsFullScreen() const { return fullScreen; }
    /// The size that the game asked for while not in full screen.
    IVec2 WindowedSize() const { return windowedSize; }

    /// Takes effect in the next frame. Full screen always has the monitor's own resolution.
    void SetMode(IVec2 windowed, bool full) {
        windowedSize = windowed;
        fullScreen = full;
    }
    void SetFullScreen(bool full) { fullScreen = full; }

    // For the window, and for tests that stand in for one.
    void ReportSize(IVec2 pixels, float perPoint = 1) {
        size = glm::max(pixels, IVec2(1));
        pixelsPerPoint = perPoint;
    }
    void ReportDisplay(IVec2 current, std::vector<IVec2> offered) {
        displaySize = current;
        resolutions = std::move(offered);
    }
    /// Some drivers and virtual displays do not know the rate and say 0; that stands for 60.
    void ReportRefreshRate(int hertz) { refreshRate = hertz > 0 ? hertz : DefaultRefreshRate; }

private:
    static constexpr int DefaultRefreshRate = 60;

    IVec2 size{1280, 720};
    IVec2 displaySize = size;
    IVec2 windowedSize = size;
    std::vector<IVec2> resolutions{size};
    int refreshRate = DefaultRefreshRate;
    float pixelsPerPoint = 1;
    bool fullScreen = false;
};

}  // namespace engine
