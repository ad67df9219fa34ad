#pragma once

#include <filesystem>
#include <vector>

namespace engine {

/// The asset folders of this program, found from where it lies: what the build made from the
/// sources ("assets" beside "bin"), then the sources themselves ("source-assets", a link).
std::vector<std::filesystem::path> AssetFolders();

}  // namespace engine
