#pragma once

#include <atomic>
#include <filesystem>

#include "analytics/chain/message_store.h"
#include "base/files.h"

namespace analytics {

/// A folder with one file of JSON text for each batch, named by a GUID, and nothing else.
class FileMessageStore final : public IMessageStore {
public:
    /// Creates the folder, or throws. Files are written in `stagingDir` before they move in.
    FileMessageStore(std::filesystem::path msgDir, std::filesystem::path stagingDir,
                     base::FileCalls& calls);

    std::vector<std::string> ScanForMsgIds() override;
    Text ReadMsg(const std::string& msgId) override;
    Text WriteMsg(std::string_view msgStr) override;
    void RemoveMsg(const std::string& msgId) override;
    void WithClaimOn(const std::string& msgId, const std::function<void()>& work) override;

    /// From now on, leaves it to the system when files reach the disk. At the program's end there
    /// may be hundreds to write, and no time to wait for each.
    void Hurry() { hurried = true; }

private:
    const std::filesystem::path msgDir;
    const std::filesystem::path stagingDir;
    base::FileCalls& calls;
    std::atomic<bool> hurried = false;
};

}  // namespace analytics
