#pragma once

#include <chrono>
#include <stop_token>

#include "analytics/wire/http_message_sender.h"
#include "analytics/wire/http_util.h"

namespace analytics {

/// The end of the chain: one blocking POST for each batch.
class SimpleHttpMessageSender final : public IHttpMessageSender {
public:
    static constexpr std::chrono::seconds DEFAULT_HTTP_TIMEOUT{3};

    explicit SimpleHttpMessageSender(std::chrono::seconds timeout = DEFAULT_HTTP_TIMEOUT)
        : timeout(timeout) {}

    void Send(const std::string& url, const std::string& msg) override {
        HttpUtil::Post(url, msg, timeout, cancel.get_token());
    }

    /// Makes the posts that are under way, and all later ones, fail at once.
    void Cancel() { cancel.request_stop(); }

private:
    const std::chrono::milliseconds timeout;
    std::stop_source cancel;
};

}  // namespace analytics
