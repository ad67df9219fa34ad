/*
 * Signs each body and passes it on unchanged with the signature in the address.
 */
#pragma once

#include <memory>

#include "analytics/wire/http_message_sender.h"
#include "analytics/wire/message_signer.h"
#include "analytics/wire/url_util.h"

namespace analytics {

/// Adds the body's signature to the address.
class SignHttpMessageSender final : public AbstractHttpMessageSender {
public:
    SignHttpMessageSender(IHttpMessageSender& httpSender, std::unique_ptr<IMessageSigner> signer)
        : httpSender(httpSender), signer(std::move(signer)) {}

private:
    void DoSend(const std::string& url, const std::string& msg) override {
        httpSender.Send(url, msg);
    }

    // The server gets the very bytes that DoUrl signed. A change made here would leave the
    // signature not matching the body.
    std::string DoMsg(const std::string& msg) override { return msg; }

    std::string DoUrl(const std::string& url, const std::string& msg) override {
        return UrlUtil::AddUrlParam(url, "sign", signer->Sign(msg));
    }

    // Borrowed, unlike the signer, so it must outlive this link.
    IHttpMessageSender& httpSender;
    const std::unique_ptr<IMessageSigner> signer;
};

}  // namespace analytics
