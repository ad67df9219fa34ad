/*
 * Returns the installed data folder alone if there is one; otherwise a program in x/bin gets
 * x/assets, then x/source-assets.
 */
#include "engine/core/asset_folders.h"

#include "base/program_files.h"

namespace engine {

std::vector<std::filesystem::path> AssetFolders() {
    const auto files = base::ProgramFiles::OfThisProgram();
    if (auto installed = files.InstalledData()) {
        return {*installed};
    }
    const auto root = files.ProgramFolder().parent_path();
    return {root / "assets", root / "source-assets"};
}

}  // namespace engine
