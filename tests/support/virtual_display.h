#pragma once

#include <array>
#include <cstdint>

#include "support/process.h"
#include "support/temp_folder.h"

namespace support {

/// An X server with no window manager for the length of a test, 800 x 600 unless asked otherwise,
/// whose pixels can be read. Windows of this process and of its children open on it.
class VirtualDisplay {
public:
    explicit VirtualDisplay(int width = 800, int height = 600);
    ~VirtualDisplay();

    /// Red, green and blue, counted from the upper left.
    std::array<std::uint8_t, 3> At(int x, int y) const;

private:
    int width;
    int height;
    TempFolder folder;
    Process server;
};

}  // namespace support
