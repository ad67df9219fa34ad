#pragma once

#include "passport/windows/controller.h"
#include "passport/windows/login/sms_records.h"

namespace passport {

/// A window that asks for a login code, or logs in with one.
class ISmsLoginView : public virtual IBaseView {
public:
    virtual void SendSmsCaptchaSuccess(const std::string& fuzzyMobile) = 0;
    virtual void SendSmsCaptchaFailure(const std::string& errorMsg) = 0;
    /// The account has several phones, and no code was sent.
    virtual void ChooseFuzzyMobile(const std::vector<FuzzyMobile>& list) = 0;

    // Only a window that calls SmsLogin hears of these.
    virtual void SmsLoginSuccess(const std::string& /*resultJson*/) {}
    virtual void SmsLoginFail(const std::string& /*msg*/) {}

protected:
    ~ISmsLoginView() = default;
};

/// The two requests of a login by SMS code.
class SmsLoginController final : public Controller<ISmsLoginView> {
public:
    using Controller::Controller;

    void SendSmsLoginCaptcha(const std::string& passportId, const std::string& sendPhoneType) const;
    void SmsLogin(const std::string& passportId, const std::string& captcha,
                  const std::string& sendPhoneType) const;
};

}  // namespace passport
