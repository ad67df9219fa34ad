#pragma once

#include <string>

namespace analytics {

/// A link of the chain's tail, where a batch is an address and a body of bytes. These links hold
/// no state that changes, so both workers use them at once. A failed post throws.
class IHttpMessageSender {
public:
    virtual ~IHttpMessageSender() = default;
    virtual void Send(const std::string& url, const std::string& msg) = 0;
};

/// A link that reworks the address and the body before it passes them on.
class AbstractHttpMessageSender : public IHttpMessageSender {
public:
    void Send(const std::string& url, const std::string& msg) override {
        if (!url.empty() && !msg.empty()) {
            DoSend(DoUrl(url, msg), DoMsg(msg));
        }
    }

protected:
    virtual void DoSend(const std::string& url, const std::string& msg) = 0;
    virtual std::string DoMsg(const std::string& msg) = 0;
    /// `msg` is the body as it came in.
    virtual std::string DoUrl(const std::string& url, const std::string& msg) = 0;
};

}  // namespace analytics
