#pragma once

#include <vector>

#include "analytics/chain/message_sender.h"

namespace analytics {

/// The head of the chain: it passes messages on, and the quiet switch to the links that heed it.
class QuietableProxyMessageSender final : public IQuietableMessageSender {
public:
    QuietableProxyMessageSender(IMessageSender& messageSender,
                                std::vector<IQuietableMessageSender*> quietableSenders)
        : messageSender(messageSender), quietableSenders(std::move(quietableSenders)) {}

    const std::vector<IQuietableMessageSender*>& QuietableSenders() const {
        return quietableSenders;
    }

    void Send(base::Json msg) override { messageSender.Send(std::move(msg)); }

    void Quiet() override {
        for (IQuietableMessageSender* sender : quietableSenders) {
            sender->Quiet();
        }
    }

    void EndQuiet() override {
        for (IQuietableMessageSender* sender : quietableSenders) {
            sender->EndQuiet();
        }
    }

private:
    IMessageSender& messageSender;
    std::vector<IQuietableMessageSender*> quietableSenders;
};

}  // namespace analytics
