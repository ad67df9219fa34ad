#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// A number that no other call in this run returns. It tells apart what lives now from what was
/// freed before at the same address, or a thing from itself before it changed.
inline std::uint64_t NewSerial() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace engine
