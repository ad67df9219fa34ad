#pragma once

#include "analytics/base_info.h"
#include "analytics/chain/message_sender.h"

namespace analytics {

class NarwenSDK;

/// Gives each message its id and time and says who was playing, on the caller's thread.
class AttachCommonAttributesSender final : public IMessageSender {
public:
    AttachCommonAttributesSender(IMessageSender& messageSender, const NarwenSDK& sdk,
                                 const base::Clock& clock)
        : messageSender(messageSender), sdk(sdk), clock(clock) {}

    void Send(base::Json msg) override;

private:
    void putCommonAttributes(AttributeMap& msg) const;

    IMessageSender& messageSender;
    const NarwenSDK& sdk;
    const base::Clock& clock;
};

}  // namespace analytics
