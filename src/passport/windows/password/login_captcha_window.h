#pragma once

#include "passport/windows/login/login_attempt.h"
#include "passport/windows/login/login_form_view.h"
#include "passport/windows/password/login_captcha_controller.h"

namespace passport {

class FormField;
class PasswordField;

/// The window "LoginCaptcha": asks again for the password of the account last tried, and for the
/// characters in a picture. Its data is that picture, in Base64.
class LoginCaptchaWindow final : public LoginFormView {
public:
    static void Describe(engine::TypeInfo<LoginCaptchaWindow>& type);

    void OnShow(const UserData& data) override;

    void LoginSuccess(const std::string& resultJson);
    /// Without a new picture the old one stays.
    void LoginFail(int code, const std::string& msg, const std::string& captchaBase64);
    /// What is no picture is logged, and gives false.
    bool ShowCaptcha(const std::string& captchaBase64);

private:
    void BindControls() override;
    void OnInputChanged();
    void Login();
    std::string Account() const;

    LoginCaptchaController controller{this};
    LoginAttempt attempt{AutoLogin::No};

    engine::Ref<engine::Text> userText;
    engine::Ref<PasswordField> passwordInput;
    engine::Ref<FormField> captchaInput;
    engine::Ref<engine::Image> captchaImage;
    engine::Ref<engine::Button> loginButton;
};

}  // namespace passport
