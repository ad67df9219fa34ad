#pragma once

#include "passport/windows/controller.h"

namespace passport {

/// A window that sets a new password with a reset code.
class IReSetPwdView : public virtual IBaseView {
public:
    virtual void ReSetPasswordSuccess() = 0;
    /// Also hears of a refusal to send the code again.
    virtual void ReSetPasswordFail(int code, const std::string& msg) = 0;
    virtual void SendForGetPasswordSuccess() = 0;
    virtual void SendForGetPasswordFail(int code, const std::string& msg) = 0;

protected:
    ~IReSetPwdView() = default;
};

/// The requests of a password reset.
class ReSetPasswordController final : public Controller<IReSetPwdView> {
public:
    using Controller::Controller;

    /// A change that succeeds also logs the account in.
    void ChangePasswordCall(const ChangePasswordBean& bean) const;
    void SendForGetPasswordSmsCaptcha(const ForgotPasswordBean& bean) const;
};

}  // namespace passport
