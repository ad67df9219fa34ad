#include "analytics/chain/quietable_resendable_message_sender.h"

#include "analytics/wire/json_util.h"

namespace analytics {

QuietableResendableMessageSender::QuietableResendableMessageSender(IMessageSender& messageSender,
                                                                   IMessageStore& messageStore,
                                                                   const NarwenSDKConfig& config)
    : messageSender(messageSender),
      messageStore(messageStore),
      clock(config.Env->host.clock),
      checkIsQuietInterval(config.CheckIsQuietIntervalSeconds),
      maxMsgCountInFile(config.MaxMsgCountInFile) {}

void QuietableResendableMessageSender::Send(base::Json msg) {
    if (msg.IsNull()) {
        return;
    }
    std::call_once(isStarted, [this] { startResendThread(); });
    if (isQuiet || isClosing || !TryPost(msg)) {
        saveForResend(msg);
    }
}

void QuietableResendableMessageSender::startResendThread() {
    for (std::string& id : messageStore.ScanForMsgIds()) {
        resendQueue.Push(std::move(id));
    }
    worker.Start();
}

bool QuietableResendableMessageSender::TryPost(const base::Json& msg) {
    try {
        messageSender.Send(msg);
        return true;
    } catch (const std::exception& error) {
        Log::Warn("QuietableResendableMessageSender.Send().catch", error.what());
        return false;
    }
}

void QuietableResendableMessageSender::saveForResend(const base::Json& msg) {
    const Text text = msg.IsString() ? msg.AsString() : JsonUtil::ToJson(msg);
    if (IsEmpty(text)) {
        return;
    }
    if (const std::int64_t stored = resendQueue.Count(); stored > maxMsgCountInFile) {
        loss.Dropped(stored);
        return;
    }
    if (Text id = messageStore.WriteMsg(*text)) {
        resendQueue.Push(std::move(*id));
    }
    loss.Accepted();
}

void QuietableResendableMessageSender::resend(const std::stop_token& stop) {
    const auto pass = [this] {
        if (!isQuiet) {
            LogFailure("QuietableResendableMessageSender.resend().2", [this] { ResendQueued(); });
        }
    };
    do {
        pass();
    } while (clock.SleepFor(checkIsQuietInterval, stop));
    pass();
}

void QuietableResendableMessageSender::ResendQueued() {
    while (!isClosing) {
        const auto id = resendQueue.Pop();
        if (!id) {
            return;
        }
        try {
            messageStore.WithClaimOn(*id, [&] { ResendOne(*id); });
        } catch (const std::exception& error) {
            // A post that the program's end cut off is no fault; its file waits for the next start.
            if (!isClosing) {
                Log::Error("QuietableResendableMessageSender.resend().1", error.what());
            }
        }
    }
}

void QuietableResendableMessageSender::ResendOne(const std::string& msgId) {
    Text text = messageStore.ReadMsg(msgId);
    if (!text) {
        throw std::runtime_error("The batch " + msgId + " cannot be read");
    }
    messageSender.Send(std::move(*text));
    messageStore.RemoveMsg(msgId);
}

}  // namespace analytics
