#pragma once

#include <atomic>

#include "analytics/chain/locked_queue.h"
#include "analytics/chain/loss_count.h"
#include "analytics/chain/message_sender.h"
#include "analytics/chain/message_store.h"
#include "analytics/narwen_sdk_config.h"
#include "analytics/worker.h"

namespace analytics {

/// Posts each batch at once, or stores it when that fails or while quiet. Its worker tries each
/// stored batch once; one that fails again stays on disk for the next chain to find.
class QuietableResendableMessageSender final : public IQuietableMessageSender {
public:
    QuietableResendableMessageSender(IMessageSender& messageSender, IMessageStore& messageStore,
                                     const NarwenSDKConfig& config);

    void Send(base::Json msg) override;
    bool IsQuiet() const { return isQuiet; }
    void Quiet() override { isQuiet = true; }
    void EndQuiet() override { isQuiet = false; }

    /// Starts no further post, not even in the middle of a pass over the stored batches.
    void StopPosting() { isClosing = true; }
    /// Has the worker make one more pass, and end.
    void Finish() { worker.RequestStop(); }
    const Worker& ResendWorker() const { return worker; }

private:
    void startResendThread();
    bool TryPost(const base::Json& msg);
    void saveForResend(const base::Json& msg);
    void resend(const std::stop_token& stop);
    void ResendQueued();
    void ResendOne(const std::string& msgId);

    IMessageSender& messageSender;
    IMessageStore& messageStore;
    const base::Clock& clock;
    const std::chrono::seconds checkIsQuietInterval;
    const std::int32_t maxMsgCountInFile;

    std::once_flag isStarted;
    std::atomic<bool> isQuiet = false;
    std::atomic<bool> isClosing = false;
    LockedQueue<std::string> resendQueue;
    LossCount loss{"当前文件个数：{}, 占用存储太多, 开始数据丢弃！！！",
                   "存储使用已正常，共丢弃数据：{}条！！！"};

    Worker worker{[this](const std::stop_token& stop) { resend(stop); }};
};

}  // namespace analytics
