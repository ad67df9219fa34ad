#include "analytics/chain/file_message_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "analytics/log.h"
#include "analytics/whole_file.h"
#include "base/guid.h"
#include "base/text.h"

namespace analytics {

namespace {

class UnsyncedCalls final : public base::FileCalls {
public:
    int Sync(int) override { return 0; }
};

/// An advisory lock on a batch's file, which the system also frees when the process dies.
class Claim {
public:
    explicit Claim(const std::filesystem::path& path)
        : file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        // Any other failure is left for reading the file to report.
        if (file < 0) {
            lost = errno == ENOENT;
        } else if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            lost = errno == EWOULDBLOCK;
        } else {
            struct stat status {};
            lost = fstat(file, &status) == 0 && status.st_nlink == 0;
        }
    }

    ~Claim() {
        if (file >= 0) {
            close(file);
        }
    }

    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

    bool WentToAnother() const { return lost; }

private:
    int file;
    bool lost = false;
};

}  // namespace

FileMessageStore::FileMessageStore(std::filesystem::path msgDir, std::filesystem::path stagingDir,
                                   base::FileCalls& calls)
    : msgDir(std::move(msgDir)), stagingDir(std::move(stagingDir)), calls(calls) {
    if (this->msgDir.empty()) {
        throw std::invalid_argument("FileMessageStore(): msgDir is null");
    }
    base::CreateFolder(this->msgDir, base::FileAccess::OwnerOnly);
}

std::vector<std::string> FileMessageStore::ScanForMsgIds() {
    std::vector<std::string> ids;
    LogFailure("FileMessageStore.ScanForMsgIds()", [&] {
        for (const auto& entry : std::filesystem::directory_iterator(msgDir)) {
            if (std::error_code ignored; !entry.is_directory(ignored)) {
                ids.push_back(entry.path().filename());
            }
        }
    });
    return ids;
}

Text FileMessageStore::ReadMsg(const std::string& msgId) {
    Text text;
    LogFailure("FileMessageStore.ReadMsg()", [&] {
        const auto content = base::ReadFile(msgDir / msgId, calls);
        if (!content) {
            throw base::FileError("There is no batch " + msgId);
        }
        text = base::SanitizeUtf8(base::WithoutByteOrderMark(*content));
    });
    return text;
}

Text FileMessageStore::WriteMsg(std::string_view msgStr) {
    if (msgStr.empty()) {
        return std::nullopt;
    }
    const std::string id = base::NewGuid();
    const bool stored = LogFailure("FileMessageStore.WriteMsg()", [&] {
        UnsyncedCalls unsynced;
        WriteWholeFile(msgDir / id, msgStr, stagingDir, hurried ? unsynced : calls);
    });
    return stored ? Text(id) : std::nullopt;
}

void FileMessageStore::RemoveMsg(const std::string& msgId) {
    try {
        std::filesystem::remove(msgDir / msgId);
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error(error.what());
    }
}

void FileMessageStore::WithClaimOn(const std::string& msgId, const std::function<void()>& work) {
    if (const Claim claim(msgDir / msgId); !claim.WentToAnother()) {
        work();
    }
}

}  // namespace analytics
