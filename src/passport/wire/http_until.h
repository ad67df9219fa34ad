#pragma once

#include <string>

#include "passport/order_bean.h"
#include "passport/wire/request_beans.h"
#include "platform_sdk/singleton.h"

namespace base {
struct HttpResponse;
}

namespace passport {

/// Builds the signed parameter text of every request, ready to stand in a URL.
class HttpUntil final : public platform_sdk::Singleton<HttpUntil> {
public:
    static std::string GetUrlString(const std::string& baseUrl, const std::string& allParams);
    static std::string GetResponseJson(const base::HttpResponse& response);

    std::string GetConfigParamstring() const;

    // Logging in.
    std::string GetLoginParamstring(const PassportLoginBean& bean) const;
    std::string GetRv8LoginParamstring(const Rv8LoginBean& bean) const;
    std::string GetUpdateCaptchaParamstring(const std::string& passportId) const;
    std::string GetSendSmsCaptureParamstring(const std::string& passportId,
                                             const std::string& type) const;
    std::string GetSmsLoginParamstring(const std::string& passportId, const std::string& captcha,
                                       const std::string& type) const;
    std::string GetAutoLoginParamstring(const std::string& token) const;
    std::string GetTovTokenLoginParamString(const std::string& token) const;

    // The checks after a login.
    std::string GetVerifyCardIDParamstring(const VerityNameBean& bean) const;
    std::string GetPlaterStateParamstring() const;

    // Looking after an account.
    std::string GetCaptchaParamstring(const GetCaptchaBean& bean) const;
    std::string GetBindPhoneParamstring(const BindPhoneBean& bean) const;
    std::string GetIsExitPassportCallParamstring(const std::string& passportId) const;
    std::string GetForgotPasswordParamstring(const ForgotPasswordBean& bean) const;
    std::string GetChangePasswordParamstring(const ChangePasswordBean& bean) const;

    std::string GetCreateQrCodeParamstring(const OrderBean& order,
                                           const std::string& confirmPayType) const;

    // These two give the JSON body of a POST.
    std::string GetGameLoginParamstring() const;
    std::string GetGameLogoutParamstring() const;
};

}  // namespace passport
