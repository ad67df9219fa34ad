#pragma once

#include <algorithm>
#include <cerrno>

#include "base/files.h"

namespace support {

/// The real file calls, of which one can be made to fail. Writes are cut short, as a nearly full
/// disk cuts them, so that a failure can strike in the middle of a file.
class FailingFileCalls final : public base::FileCalls {
public:
    /// Lets `count` more calls pass and fails the one after them.
    void FailAfter(int count) { remaining = count; }
    bool HasFailed() const { return remaining < 0; }

    int Open(const char* path, int flags, mode_t mode) override {
        return Fails() ? -1 : FileCalls::Open(path, flags, mode);
    }
    ssize_t Read(int file, void* buffer, std::size_t size) override {
        return Fails() ? -1 : FileCalls::Read(file, buffer, size);
    }
    ssize_t Write(int file, const void* buffer, std::size_t size) override {
        return Fails() ? -1 : FileCalls::Write(file, buffer, std::min<std::size_t>(size, 1000));
    }
    int Sync(int file) override { return Fails() ? -1 : FileCalls::Sync(file); }
    int Close(int file) override {
        const int result = FileCalls::Close(file);
        return Fails() ? -1 : result;
    }
    int Rename(const char* from, const char* to) override {
        return Fails() ? -1 : FileCalls::Rename(from, to);
    }

private:
    bool Fails() {
        if (remaining < 0 || remaining-- > 0) {
            return false;
        }
        errno = EIO;
        return true;
    }

    int remaining = -1;
};

}  // namespace support
