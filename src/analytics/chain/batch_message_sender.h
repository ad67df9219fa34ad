#pragma once

#include "analytics/chain/batch_message_builder.h"
#include "analytics/chain/locked_queue.h"
#include "analytics/chain/loss_count.h"
#include "analytics/chain/message_sender.h"
#include "analytics/worker.h"

namespace analytics {

/// Queues messages for its worker, which passes them on in batches: when one is full, or when
/// the send interval has gone by. This is where the caller's thread leaves the chain.
class BatchMessageSender final : public IMessageSender {
public:
    /// `afterLastBatch` is the last thing that the worker does.
    BatchMessageSender(IMessageSender& messageSender, IBatchMessageBuilder& batchMessageBuilder,
                       const NarwenSDKConfig& config, std::function<void()> afterLastBatch);

    /// Drops the message when too many wait already.
    void Send(base::Json msg) override;

    /// Has the worker pass on all that waits, and end.
    void Finish() { worker.RequestStop(); }
    const Worker& BatchWorker() const { return worker; }

private:
    void batchSend(const std::stop_token& stop);
    void TakeQueuedMessages();
    void sendBatch();

    IMessageSender& messageSender;
    IBatchMessageBuilder& batchMessageBuilder;
    const base::Clock& clock;
    const std::int32_t batchSize;
    const std::chrono::seconds sendInterval;
    const std::chrono::seconds checkInterval;
    const std::int32_t maxMsgCountInBuffer;
    const std::function<void()> afterLastBatch;

    LockedQueue<base::Json> queue;
    LossCount loss{"当前缓存消息个数：{}, 占用内存太多数据丢弃！！！",
                   "内存使用恢复正常，共丢弃数据：{}条！！！"};

    // The worker's own.
    base::Json::Items batchMsgList;
    base::Duration lastSendTime;

    Worker worker{[this](const std::stop_token& stop) { batchSend(stop); }};
};

}  // namespace analytics
