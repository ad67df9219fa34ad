#pragma once

#include "passport/windows/login/auto_login_controller.h"
#include "passport/windows/login/login_attempt.h"
#include "passport/windows/login/login_form_view.h"
#include "passport/windows/login/sms_login_controller.h"

namespace passport {

class FormField;

/// The window "Login": tries the saved token, and else asks for a phone number or account name.
class LoginWindow final : public LoginFormView, public ISmsLoginView, public IAutoLoginView {
public:
    static void Describe(engine::TypeInfo<LoginWindow>& type);
    /// While true, the saved token is left alone. One flag for the application.
    static bool& isSwitchAccount();

    void OnShow(const UserData& data) override;

    void SendSmsCaptchaSuccess(const std::string& fuzzyMobile) override;
    void SendSmsCaptchaFailure(const std::string& errorMsg) override;
    void ChooseFuzzyMobile(const std::vector<FuzzyMobile>& list) override;
    void SmsLoginSuccess(const std::string& resultJson) override;
    void SmsLoginFail(const std::string& msg) override;

    void AutoLoginSuccess(const std::string& resultJson) override;
    void AutoLoginFail(const std::string& errorMsg) override;

private:
    void BindControls() override;
    void BindQrCodeButton();
    void TrySavedToken();
    void OnAccountChanged();
    void RequestCode();
    void ShowQrCodeTip(bool isShown);

    SmsLoginController smsLoginController{this};
    AutoLoginController autoLoginController{this};
    LoginAttempt smsLogin{AutoLogin::No};
    LoginAttempt tokenLogin{AutoLogin::Yes};
    std::string passportId;

    engine::Ref<FormField> accountInput;
    engine::Ref<engine::Text> failTips;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Node> accountLoginButton;
    engine::Ref<engine::Image> qrCodeButton;
    engine::Ref<engine::Node> qrCodeTip;
};

}  // namespace passport
