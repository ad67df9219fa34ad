#pragma once

#include <cstddef>
#include <cstdint>

namespace analytics {

/// The binding to the shared library "simple_uuid", one of the program's own files.
class UUIDDLLForPlexaC {
public:
    static constexpr std::size_t bufferSize = 37;

    /// Gives 1 when the `bufferSize` bytes of `buffer` now hold the device's id. Loads the library
    /// at the first call, and throws when it or its entry is missing.
    static std::int32_t getSimpleUUid(char* buffer);
};

}  // namespace analytics
