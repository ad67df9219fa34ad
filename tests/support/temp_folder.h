#pragma once

#include <filesystem>
#include <string_view>

namespace support {

/// A new, empty folder that is removed with everything in it when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    /// Writes a file, and the folders that lead to it. Returns its full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path path;
};

}  // namespace support
