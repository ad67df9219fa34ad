#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace base {

/// A file operation failed. The message names the operation, the file and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is there but can never be read as it stands: it is no regular file, or too large.
class UnusableFileError : public FileError {
public:
    using FileError::FileError;
};

/// The system calls behind the functions below, each with the meaning and result of its POSIX
/// namesake. Tests override them to make any one step fail.
class FileCalls {
public:
    static FileCalls& System();
    virtual ~FileCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int file, void* buffer, std::size_t size);
    virtual ssize_t Write(int file, const void* buffer, std::size_t size);
    virtual int Sync(int file);
    virtual int Close(int file);
    virtual int Rename(const char* from, const char* to);
};

enum class FileAccess { Ordinary, OwnerOnly };

inline constexpr std::size_t MaxFileSize = 256 << 20;

/// The whole file, or nothing when there is no such file. Throws FileError when it is there but
/// cannot be read, and UnusableFileError when it is no regular file (a pipe would block for ever)
/// or exceeds `maxSize`.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    FileCalls& calls = FileCalls::System(),
                                    std::size_t maxSize = MaxFileSize);

/// Creates or replaces a file, and the folders that lead to it, both with `access`. Whenever the
/// program dies, the file holds either all of the old content or all of the new. Throws FileError.
void ReplaceFile(const std::filesystem::path& path, std::string_view content,
                 FileAccess access = FileAccess::Ordinary, FileCalls& calls = FileCalls::System());

/// Makes the renames in a folder survive a power cut. Some file systems cannot, and a renamed file
/// is whole either way, so a failure is no error.
void SyncFolder(const std::filesystem::path& path, FileCalls& calls = FileCalls::System());

/// Renames a damaged file to "<name>.damaged" ("<name>.damaged-2", ... when that is taken), so
/// that a new one can take its place without destroying it. Returns the new path; throws FileError.
std::filesystem::path SetAside(const std::filesystem::path& path,
                               FileCalls& calls = FileCalls::System());

/// Creates a folder and those that lead to it, unless they exist; with `OwnerOnly`, those that it
/// creates are closed to everybody else. Throws FileError.
void CreateFolder(const std::filesystem::path& path, FileAccess access = FileAccess::Ordinary);

/// "$XDG_DATA_HOME/emberline", by default under "~/.local/share". It may not exist yet.
std::filesystem::path DataFolder();

}  // namespace base
