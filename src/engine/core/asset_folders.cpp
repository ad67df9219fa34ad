#include "engine/core/asset_folders.h"

namespace engine {

std::vector<std::filesystem::path> AssetFolders() {
    const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return {root / "assets", root / "source-assets"};
}

}  // namespace engine
