#include "analytics/whole_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>

#include "base/guid.h"

namespace analytics {

void WriteWholeFile(const std::filesystem::path& path, std::string_view content,
                    const std::filesystem::path& stagingDir, base::FileCalls& calls) {
    base::CreateFolder(path.parent_path());
    const std::filesystem::path staged = stagingDir / ("." + base::NewGuid());
    base::ReplaceFile(staged, content, base::FileAccess::Ordinary, calls);
    if (calls.Rename(staged.c_str(), path.c_str()) != 0) {
        const std::string reason = std::generic_category().message(errno);
        std::error_code ignored;
        std::filesystem::remove(staged, ignored);
        throw base::FileError(fmt::format("Cannot create {}: {}", path.string(), reason));
    }
    // Or a power cut could leave the file behind in the staging folder, where nobody looks.
    base::SyncFolder(path.parent_path(), calls);
}

}  // namespace analytics
