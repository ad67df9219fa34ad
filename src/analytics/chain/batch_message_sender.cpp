#include "analytics/chain/batch_message_sender.h"

#include <utility>

namespace analytics {

BatchMessageSender::BatchMessageSender(IMessageSender& messageSender,
                                       IBatchMessageBuilder& batchMessageBuilder,
                                       const NarwenSDKConfig& config,
                                       std::function<void()> afterLastBatch)
    : messageSender(messageSender),
      batchMessageBuilder(batchMessageBuilder),
      clock(config.Env->host.clock),
      batchSize(config.BatchSize),
      sendInterval(config.SendIntervalSeconds),
      checkInterval(config.CheckSendIntervalSeconds),
      maxMsgCountInBuffer(config.MaxMsgCountInBuffer),
      afterLastBatch(std::move(afterLastBatch)),
      lastSendTime(clock.Monotonic()) {}

void BatchMessageSender::Send(base::Json msg) {
    if (msg.IsNull()) {
        return;
    }
    if (const std::int64_t waiting = queue.Count(); waiting > maxMsgCountInBuffer) {
        loss.Dropped(waiting);
    } else {
        queue.Push(std::move(msg));
        loss.Accepted();
    }
    worker.Start();
}

void BatchMessageSender::batchSend(const std::stop_token& stop) {
    const auto sendPending = [this] {
        LogFailure("BatchMessageSender.batchSend().2", [this] { sendBatch(); });
    };
    do {
        TakeQueuedMessages();
        if (clock.Monotonic() - lastSendTime >= sendInterval) {
            sendPending();
        }
    } while (clock.SleepFor(checkInterval, stop));

    TakeQueuedMessages();
    sendPending();
    afterLastBatch();
}

void BatchMessageSender::TakeQueuedMessages() {
    while (auto msg = queue.Pop()) {
        LogFailure("BatchMessageSender.batchSend().1", [&] {
            batchMsgList.push_back(std::move(*msg));
            if (std::ssize(batchMsgList) >= batchSize) {
                sendBatch();
            }
        });
    }
}

void BatchMessageSender::sendBatch() {
    if (!batchMsgList.empty()) {
        messageSender.Send(batchMessageBuilder.BuildBatchMessage(std::exchange(batchMsgList, {})));
        lastSendTime = clock.Monotonic();
    }
}

}  // namespace analytics
