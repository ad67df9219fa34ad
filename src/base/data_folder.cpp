#include "base/data_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <system_error>

#include "base/log.h"

namespace base {
namespace {

namespace fs = std::filesystem;

// A player's data folder holds a few dozen entries; a bound keeps a strange one from holding up
// the start.
constexpr int MaxEntries = 20'000;

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Sets the mode without following a link, which may lead anywhere.
void Restrict(const fs::directory_entry& entry, mode_t mode, int& mended) {
    struct stat status {};
    if (lstat(entry.path().c_str(), &status) != 0 || S_ISLNK(status.st_mode) ||
        (status.st_mode & 07777) == mode) {
        return;
    }
    if (chmod(entry.path().c_str(), mode) == 0) {
        ++mended;
    } else {
        LogWarning("Cannot make {} private: {}", entry.path().string(),
                   std::generic_category().message(errno));
    }
}

}  // namespace

bool IsStaleTemporary(const fs::path& path) {
    const std::string name = path.filename().string();
    if (!name.ends_with(".tmp")) {
        return false;
    }
    const std::string_view stem = std::string_view(name).substr(0, name.size() - 4);
    const size_t dot = stem.rfind('.');
    const std::string_view thread = dot == std::string_view::npos ? "" : stem.substr(dot + 1);
    if (!IsDigits(thread) || thread.size() > 10) {
        return false;
    }
    // Thread ids are unique across processes while they live. One of this process wrote nothing
    // before the tidying, and another's may be half-way through a write.
    std::error_code ignored;
    const std::string id(thread);
    return !fs::exists("/proc/" + id, ignored) || fs::exists("/proc/self/task/" + id, ignored);
}

void TidyDataFolder(const fs::path& folder) {
    std::error_code error;
    // A player who moved the folder to another disk may have left a link in its place; the game
    // writes through that link all the same. Links inside it are never followed.
    const fs::path real = fs::canonical(folder, error);
    if (error || !fs::is_directory(fs::symlink_status(real, error))) {
        return;
    }
    int removed = 0;
    int mended = 0;
    Restrict(fs::directory_entry(real, error), 0700, mended);
    int entries = 0;
    for (auto walk = fs::recursive_directory_iterator(real, error);
         !error && walk != fs::recursive_directory_iterator() && ++entries <= MaxEntries;
         walk.increment(error)) {
        const fs::directory_entry& entry = *walk;
        std::error_code ignored;
        const fs::file_status status = entry.symlink_status(ignored);
        if (fs::is_directory(status)) {
            Restrict(entry, 0700, mended);
        } else if (fs::is_regular_file(status) && IsStaleTemporary(entry.path())) {
            removed += fs::remove(entry.path(), ignored) ? 1 : 0;
        } else if (fs::is_regular_file(status)) {
            Restrict(entry, 0600, mended);
        }
    }
    if (error) {
        LogWarning("Cannot look through {}: {}", folder.string(), error.message());
    }
    if (removed > 0 || mended > 0) {
        LogInfo("Removed {} files that a cut-off write left, and made {} private", removed, mended);
    }
}

}  // namespace base
