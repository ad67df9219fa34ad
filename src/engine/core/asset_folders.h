#pragma once

#include <filesystem>
#include <vector>

namespace engine {

/// The asset folders of this program, found from where it lies. Once installed, one folder holds
/// them all ("share/emberline" beside "bin"). In the build tree, what the build made from the
/// sources ("assets" beside "bin") comes first, then the sources themselves ("source-assets", a
/// link).
std::vector<std::filesystem::path> AssetFolders();

}  // namespace engine
