/*
 * Reads, replaces and renames whole files, and turns failed system calls into FileError.
 * ReplaceFile has WriteDurably fill and sync a temporary file beside the target, renames it over
 * the target and then syncs the folder; in that order, the target's name never leads to
 * half-written content. Open, read, write, sync, close and rename go through FileCalls, while
 * fstat, mkdir and unlink go straight to the system.
 */
#include "base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace base {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, std::string_view reason) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), reason));
}

// Call it right after the failed call, before anything else can change errno. The message is built
// before the throw, so the close during unwinding cannot alter the reason.
[[noreturn]] void FailWithErrno(std::string_view action, const fs::path& path) {
    Fail(action, path, std::generic_category().message(errno));
}

/// Closes its descriptor on every way out.
class OpenFile {
public:
    OpenFile(FileCalls& calls, const fs::path& path, int flags, mode_t mode = 0)
        : calls(calls), descriptor(calls.Open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    ~OpenFile() {
        if (IsOpen()) {
            Close();
        }
    }

    bool IsOpen() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }
    // Forgets the descriptor before closing it, so that the destructor does not close it again
    // after a failure. By then the number could belong to a file that another thread has opened.
    bool Close() { return calls.Close(std::exchange(descriptor, -1)) == 0; }

private:
    FileCalls& calls;
    int descriptor;
};

void WriteDurably(const fs::path& path, std::string_view content, mode_t mode, FileCalls& calls) {
    // O_EXCL refuses a name that exists already, even as a symbolic link, so nothing is written
    // into a file made elsewhere.
    OpenFile file(calls, path, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (!file.IsOpen()) {
        FailWithErrno("create", path);
    }
    while (!content.empty()) {
        const ssize_t written = calls.Write(file.Descriptor(), content.data(), content.size());
        if (written >= 0) {
            // A write may take less than it was offered: when 4 of 10 bytes are taken, the next
            // round offers the other 6.
            content.remove_prefix(written);
        } else if (errno != EINTR) {
            FailWithErrno("write", path);
        }
    }
    // A delayed write error may show up only here, so both calls must succeed before the caller
    // renames the file. If the sync fails, the destructor does the closing.
    if (calls.Sync(file.Descriptor()) != 0 || !file.Close()) {
        FailWithErrno("write", path);
    }
}

/// Like std::filesystem::create_directories, but with mode 0700.
std::error_code CreatePrivateFolders(const fs::path& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) {
        return {};
    }
    // Parents come first: for "/a/b" with only "/" present, "/a" is made and then "/a/b". The root
    // is its own parent, which the second test catches to end the recursion.
    if (path.has_parent_path() && path.parent_path() != path) {
        if (const std::error_code above = CreatePrivateFolders(path.parent_path())) {
            return above;
        }
    }
    if (mkdir(path.c_str(), 0700) != 0) {
        const int reason = errno;
        // Somebody else may have made the folder since the check above, which is as good as making
        // it. Anything else of that name is reported as ENOTDIR. The reason was saved because
        // is_directory may change errno.
        if (reason != EEXIST || !fs::is_directory(path, error)) {
            return {reason == EEXIST ? ENOTDIR : reason, std::generic_category()};
        }
    }
    return {};
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* user = getpwuid(getuid())) {
        return user->pw_dir;
    }
    throw FileError("Cannot find the data folder: set XDG_DATA_HOME or HOME");
}

}  // namespace

FileCalls& FileCalls::System() {
    static FileCalls calls;
    return calls;
}

int FileCalls::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t FileCalls::Read(int file, void* buffer, std::size_t size) {
    return ::read(file, buffer, size);
}

ssize_t FileCalls::Write(int file, const void* buffer, std::size_t size) {
    return ::write(file, buffer, size);
}

int FileCalls::Sync(int file) {
    return ::fsync(file);
}

int FileCalls::Close(int file) {
    return ::close(file);
}

int FileCalls::Rename(const char* from, const char* to) {
    return std::rename(from, to);
}

std::optional<std::string> ReadFile(const fs::path& path, FileCalls& calls, std::size_t maxSize) {
    // Without O_NONBLOCK, opening a pipe that has no writer would block before the file type could
    // be checked.
    const OpenFile file(calls, path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        // ENOTDIR means that a part of the path is no folder, so the file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        FailWithErrno("open", path);
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the file that is checked is the one that is
    // read, even if the path is replaced meanwhile.
    if (fstat(file.Descriptor(), &status) != 0) {
        FailWithErrno("read", path);
    }
    if (!S_ISREG(status.st_mode)) {
        throw UnusableFileError(fmt::format("Cannot read {}: not a regular file", path.string()));
    }
    const auto tooLarge = [&] {
        return UnusableFileError(fmt::format("Cannot read {}: too large", path.string()));
    };
    if (std::cmp_greater(status.st_size, maxSize)) {
        throw tooLarge();
    }

    std::string content;
    content.reserve(status.st_size);
    std::array<char, 16384> buffer;
    while (const ssize_t count = calls.Read(file.Descriptor(), buffer.data(), buffer.size())) {
        if (count > 0) {
            content.append(buffer.data(), count);
            // Checked again for each piece, because the file may have grown since fstat gave its
            // size.
            if (content.size() > maxSize) {
                throw tooLarge();
            }
        } else if (errno != EINTR) {
            FailWithErrno("read", path);
        }
    }
    return content;
}

void SyncFolder(const fs::path& path, FileCalls& calls) {
    const OpenFile folder(calls, path, O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) {
        calls.Sync(folder.Descriptor());
    }
}

void ReplaceFile(const fs::path& path, std::string_view content, FileAccess access,
                 FileCalls& calls) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    CreateFolder(folder, access);

    // The thread id keeps concurrent writers apart, also across processes. A file of that name
    // can only be the leftover of a dead one.
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    // Has to go first, since WriteDurably refuses an existing name.
    unlink(temporary.c_str());
    try {
        // The umask still narrows 0666. The rename carries the temporary file's mode along, so the
        // target gets this mode and not that of the file it replaces.
        WriteDurably(temporary, content, access == FileAccess::OwnerOnly ? 0600 : 0666, calls);
        if (calls.Rename(temporary.c_str(), path.c_str()) != 0) {
            FailWithErrno("replace", path);
        }
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder, calls);
}

fs::path SetAside(const fs::path& path, FileCalls& calls) {
    fs::path target = path.string() + ".damaged";
    std::error_code ignored;
    // Looks at links themselves, so a dangling one counts as taken; the rename would otherwise
    // replace it.
    for (int number = 2; fs::exists(fs::symlink_status(target, ignored)); ++number) {
        target = fmt::format("{}.damaged-{}", path.string(), number);
    }
    if (calls.Rename(path.c_str(), target.c_str()) != 0) {
        FailWithErrno("set aside", path);
    }
    return target;
}

void CreateFolder(const fs::path& path, FileAccess access) {
    std::error_code error;
    if (access == FileAccess::Ordinary) {
        fs::create_directories(path, error);
    } else {
        error = CreatePrivateFolders(path);
    }
    if (error) {
        Fail("create", path, error.message());
    }
}

fs::path DataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const bool isSet = dataHome != nullptr && *dataHome != '\0';
    // A relative XDG_DATA_HOME is resolved against the current folder.
    return (isSet ? fs::absolute(dataHome) : HomeFolder() / ".local/share") / "emberline";
}

}  // namespace base
