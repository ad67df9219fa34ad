#pragma once

#include "passport/windows/controller.h"

namespace passport {

/// A window that binds a phone to an account.
class IBindPhoneView : public virtual IBaseView {
public:
    virtual void SendBindPhoneSmsCaptchaSuccess() = 0;
    virtual void SendBindPhoneSmsCaptchaFail(int code, const std::string& msg) = 0;
    virtual void BindPhoneSuccess() = 0;
    virtual void BindPhoneFail(int code, const std::string& msg) = 0;

protected:
    ~IBindPhoneView() = default;
};

/// The two requests that bind a phone.
class BindPhoneController final : public Controller<IBindPhoneView> {
public:
    using Controller::Controller;

    void GetBindPhoneCaptchaCall(const GetCaptchaBean& bean) const;
    /// On success the account's records get the masked number.
    void BindPhoneCall(const BindPhoneBean& bean) const;
};

}  // namespace passport
