/*
 * Puts a body through the encryptor and marks the address before handing both on. The inherited
 * Send calls DoUrl and DoMsg, then DoSend with their results.
 */
#pragma once

#include <memory>

#include "analytics/wire/http_message_sender.h"
#include "analytics/wire/message_encryptor.h"
#include "analytics/wire/url_util.h"

namespace analytics {

/// Encrypts the body, and says so in the address.
class EncryptHttpMessageSender final : public AbstractHttpMessageSender {
public:
    EncryptHttpMessageSender(AbstractHttpMessageSender& httpSender,
                             std::unique_ptr<IMessageEncryptor> encryptor)
        : httpSender(httpSender), encryptor(std::move(encryptor)) {}

private:
    void DoSend(const std::string& url, const std::string& msg) override {
        httpSender.Send(url, msg);
    }

    std::string DoMsg(const std::string& msg) override { return encryptor->Encrypt(msg); }

    // "/log" becomes "/log?crypto=1".
    std::string DoUrl(const std::string& url, const std::string&) override {
        return UrlUtil::AddUrlParam(url, "crypto", "1");
    }

    // Borrowed, so it must outlive this link. Its Send drops an empty body, which is how an empty
    // result of the encryptor ends here.
    AbstractHttpMessageSender& httpSender;
    const std::unique_ptr<IMessageEncryptor> encryptor;
};

}  // namespace analytics
