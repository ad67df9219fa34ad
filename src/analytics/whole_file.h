#pragma once

#include <filesystem>
#include <string_view>

#include "base/files.h"

namespace analytics {

/// Makes a file appear whole or not at all, without a temporary file ever standing beside it: it
/// is written in `stagingDir`, on the same file system, and then moved. Throws base::FileError.
void WriteWholeFile(const std::filesystem::path& path, std::string_view content,
                    const std::filesystem::path& stagingDir, base::FileCalls& calls);

}  // namespace analytics
