#pragma once

#include "passport/windows/controller.h"

namespace passport {

class LoginCaptchaWindow;

/// The requests of a login with an image captcha.
class LoginCaptchaController final : public Controller<LoginCaptchaWindow> {
public:
    using Controller::Controller;

    void LoginCall(const PassportLoginBean& bean) const;
    void RefreshCaptchaCall(const std::string& passportId) const;
};

}  // namespace passport
