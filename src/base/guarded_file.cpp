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
        MoveOutOfTheWay();
        return Outcome::Absent;
    } catch (const FileError& error) {
        LogWarning("{}", error.what());
        holdsUnreadContent = true;
        return Outcome::Unreadable;
    }
}

void GuardedFile::Save(std::string_view content) {
    std::error_code ignored;
    if (holdsUnreadContent && std::filesystem::exists(path, ignored)) {
        MoveOutOfTheWay();
    }
    ReplaceFile(path, content, access, *calls);
    holdsUnreadContent = false;
}

void GuardedFile::MoveOutOfTheWay() {
    const std::filesystem::path kept = SetAside(path, *calls);
    LogWarning("{} was set aside as {}", path.string(), kept.filename().string());
}

}  // namespace base
