#pragma once

#include <filesystem>
#include <string>

#include "base/files.h"

namespace engine {

/// The content of a file that has to be there. Throws an error that names it.
inline std::string FileBytes(const std::filesystem::path& file) {
    auto bytes = base::ReadFile(file);
    if (!bytes)
        throw base::FileError(file.string() + ": no such file");
    return std::move(*bytes);
}

}  // namespace engine
