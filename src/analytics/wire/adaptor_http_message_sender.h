#pragma once

#include "analytics/chain/message_sender.h"
#include "analytics/wire/http_message_sender.h"

namespace analytics {

/// Turns a batch into JSON text for the one upload address.
class AdaptorHttpMessageSender final : public IMessageSender {
public:
    AdaptorHttpMessageSender(std::string url, IHttpMessageSender& httpSender)
        : url(std::move(url)), httpSender(httpSender) {}

    void Send(base::Json msg) override;

private:
    const std::string url;
    IHttpMessageSender& httpSender;
};

}  // namespace analytics
