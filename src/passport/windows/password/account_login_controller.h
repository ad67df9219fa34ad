#pragma once

#include <cstdint>

#include "passport/windows/controller.h"

namespace passport {

/// A window that logs in with an account and its password.
class IAccountLoginView : public virtual IBaseView {
public:
    virtual void OnAccountLoginSuccess(const std::string& resultJson) = 0;
    /// The picture is empty unless the service asks for a captcha.
    virtual void OnAccountLoginFail(std::int64_t code, const std::string& msg,
                                    const std::string& captchaBase64) = 0;

protected:
    ~IAccountLoginView() = default;
};

/// The requests of a login by password, and by a sibling game's token.
class AccountLoginController final : public Controller<IAccountLoginView> {
public:
    using Controller::Controller;

    void LoginCall(const PassportLoginBean& bean) const;
    void onRv8Login(const Rv8LoginBean& bean) const;
};

}  // namespace passport
