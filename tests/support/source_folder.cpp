/*
 * Gives EMBERLINE_SOURCE_FOLDER, fixed at compile time, as a path.
 */
#include "support/source_folder.h"

namespace support {

std::filesystem::path SourceFolder() {
    return EMBERLINE_SOURCE_FOLDER;
}

}  // namespace support
