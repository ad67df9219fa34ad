#pragma once

#include <filesystem>

namespace base {

/// Mends what an earlier run may have left in the data folder, before anything is written there:
/// removes the temporary files of writes that a crash cut short, and makes every folder and file
/// the owner's alone, as the saves, ids and stored events in it call for. Never throws; what
/// cannot be mended is logged.
void TidyDataFolder(const std::filesystem::path& folder);

/// A temporary file of `ReplaceFile` whose writer has died. The name ends in the writer's thread
/// id and ".tmp"; a thread of this process has written none of them yet.
bool IsStaleTemporary(const std::filesystem::path& path);

}  // namespace base
