#pragma once

#include <functional>
#include <vector>

#include "analytics/base_info.h"

namespace analytics {

/// Keeps batches until they are posted. Its failures are logged, never thrown.
class IMessageStore {
public:
    virtual ~IMessageStore() = default;

    virtual std::vector<std::string> ScanForMsgIds() = 0;
    virtual Text ReadMsg(const std::string& msgId) = 0;
    /// Gives the new batch's id, or nothing when it was not stored.
    virtual Text WriteMsg(std::string_view msgStr) = 0;
    virtual void RemoveMsg(const std::string& msgId) = 0;

    /// Runs `work` as the only one who deals with that batch. Skips it when somebody else is doing
    /// so or has removed the batch: another chain after a reset, or another copy of the game.
    virtual void WithClaimOn(const std::string& msgId, const std::function<void()>& work) = 0;
};

}  // namespace analytics
