#include "support/virtual_display.h"

#include <fmt/format.h>
#include <signal.h>

#include "base/files.h"
#include "base/text.h"

namespace support {

// The server picks a free number and prints it; its warnings would get in the way of that.
VirtualDisplay::VirtualDisplay(int width, int height)
    : width(width),
      height(height),
      server({"sh", "-c", "exec \"$@\" 2>/dev/null", "sh", "Xvfb", "-displayfd", "1", "-screen",
              "0", fmt::format("{}x{}x24", width, height), "-nolisten", "tcp", "-noreset", "-fbdir",
              folder.Path()}) {
    if (!server.AwaitOutput("\n")) {
        throw std::runtime_error("Xvfb did not start");
    }
    setenv("DISPLAY", (":" + base::Trim(server.Output())).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
}

VirtualDisplay::~VirtualDisplay() {
    // Asked, and not killed, so that it removes its socket.
    server.Signal(SIGTERM);
    server.Wait();
}

std::array<std::uint8_t, 3> VirtualDisplay::At(int x, int y) const {
    // The screen's file ends with its rows, as blue, green, red and a spare byte.
    const std::string file = base::ReadFile(folder.Path() / "Xvfb_screen0").value();
    const auto* bytes =
        reinterpret_cast<const std::uint8_t*>(&file[file.size() - 4 * (width * (height - y) - x)]);
    return {bytes[2], bytes[1], bytes[0]};
}

}  // namespace support
