/*
 * Makes a uniquely named folder under the system's temporary directory, and ties its removal to
 * the object's life.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace support {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "emberline-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create " + pattern);
    }
    // mkdtemp has replaced the X's in place, so only now is this the real name.
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw from the destructor.
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name,
                                        std::string_view content) const {
    const std::filesystem::path file = path / name;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes with this statement, so the content is written out before the path
    // is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace support
