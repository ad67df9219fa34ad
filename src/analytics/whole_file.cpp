#include "analytics/whole_file.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/guid.h"

namespace analytics {

void WriteWholeFile(const std::filesystem::path& path, std::string_view content,
                    const std::filesystem::path& stagingDir, base::FileCalls& calls) {
    // The files name the device, the account and the address: they are the owner's alone.
    constexpr auto Access = base::FileAccess::OwnerOnly;
    base::CreateFolder(path.parent_path(), Access);
    // Named as a temporary file of this thread, which the next start removes if it is left.
    const std::filesystem::path staged =
        stagingDir / fmt::format(".{}.{}.tmp", base::NewGuid(), gettid());
    base::ReplaceFile(staged, content, Access, calls);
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
