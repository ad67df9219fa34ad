#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "base/files.h"

namespace base {

/// A file that holds something the user would miss. It is replaced atomically. Damaged content is
/// set aside, and content that could not be read at all is never renamed or written over.
class GuardedFile {
public:
    /// Takes in the file's content, or throws a std::exception when that is damaged.
    using Reader = std::function<void(std::string_view content)>;

    enum class Outcome {
        Loaded,
        /// There was no file, or a damaged one that has now been set aside.
        Absent,
        /// The file is still in its place, and may well be readable at the next start. Until then
        /// `Save` leaves it alone.
        Unreadable,
    };

    explicit GuardedFile(std::filesystem::path path, FileAccess access = FileAccess::Ordinary,
                         FileCalls& calls = FileCalls::System());

    const std::filesystem::path& Path() const { return path; }

    /// Never throws: what goes wrong is logged as a warning.
    Outcome Load(const Reader& read);
    /// Does nothing while the file that could not be read is there. Throws FileError.
    void Save(std::string_view content);

private:
    void MoveOutOfTheWay();

    std::filesystem::path path;
    FileAccess access;
    FileCalls* calls;
    bool holdsUnreadContent = false;
};

}  // namespace base
