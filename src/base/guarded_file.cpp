/*
 * Loads and saves one file without losing content that could not be read. Load sets aside what the
 * reader rejects or what is unusable; after any other read error, or when setting aside fails, it
 * raises holdsUnreadContent, which Save checks before it replaces the file.
 */
#include "base/guarded_file.h"

#include <utility>

#include "base/log.h"

namespace base {

GuardedFile::GuardedFile(std::filesystem::path path, FileAccess access, FileCalls& calls)
    : path(std::move(path)), access(access), calls(&calls) {}

GuardedFile::Outcome GuardedFile::Load(const Reader& read) {
    holdsUnreadContent = false;
    try {
        const std::optional<std::string> content = ReadFile(path, *calls);
        if (!content) {
            return Outcome::Absent;
        }
        try {
            read(*content);
            return Outcome::Loaded;
        } catch (const std::exception& error) {
            LogWarning("{} is damaged: {}", path.string(), error.what());
        }
    } catch (const UnusableFileError& error) {
        LogWarning("{}", error.what());
    } catch (const FileError& error) {
        LogWarning("{}; it is left as it is, and nothing is saved over it until it can be read",
                   error.what());
        holdsUnreadContent = true;
        return Outcome::Unreadable;
    }
    try {
        MoveOutOfTheWay();
        return Outcome::Absent;
    } catch (const FileError& error) {
        // What cannot be moved away must not be written over either.
        LogWarning("{}", error.what());
        holdsUnreadContent = true;
        return Outcome::Unreadable;
    }
}

void GuardedFile::Save(std::string_view content) {
    // What could not be read may be all that the player has; the next start may read it.
    std::error_code ignored;
    // Once the file has gone from its place, the flag no longer blocks saving.
    if (holdsUnreadContent &&
        std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) {
        return;
    }
    ReplaceFile(path, content, access, *calls);
    // Reached only when ReplaceFile did not throw, so a failed save keeps the guard up.
    holdsUnreadContent = false;
}

void GuardedFile::MoveOutOfTheWay() {
    const std::filesystem::path kept = SetAside(path, *calls);
    LogWarning("{} was set aside as {}", path.string(), kept.filename().string());
}

}  // namespace base
