#pragma once

#include <filesystem>

namespace support {

/// The root of the checkout, for tests that read sample files or assets.
std::filesystem::path SourceFolder();

}  // namespace support
