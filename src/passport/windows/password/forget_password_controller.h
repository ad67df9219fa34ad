#pragma once

#include "passport/windows/controller.h"

namespace passport {

/// A window that asks for a reset code.
class IForgetPwdView : public virtual IBaseView {
public:
    virtual void OnSendForgetPasswordSmsSuccess() = 0;
    virtual void OnSendForgetPasswordSmsFail(int code, const std::string& msg) = 0;

protected:
    ~IForgetPwdView() = default;
};

/// Has a reset code sent, and notes in the settings for whom it is and where it went.
class ForgetPasswordController final : public Controller<IForgetPwdView> {
public:
    using Controller::Controller;

    /// Checks that the account exists, and then goes on to ForGetPasswordCall.
    void IsExitPassportCall(const std::string& passportId) const;
    void ForGetPasswordCall(const ForgotPasswordBean& bean) const;
};

}  // namespace passport
