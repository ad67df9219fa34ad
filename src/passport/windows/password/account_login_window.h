#pragma once

#include "passport/windows/login/login_attempt.h"
#include "passport/windows/login/login_form_view.h"
#include "passport/windows/password/account_login_controller.h"

namespace passport {

class FormField;
class PasswordField;

/// The window "AccountLogin": asks for an account and its password. Its data may be the account.
class AccountLoginWindow final : public LoginFormView, public IAccountLoginView {
public:
    static void Describe(engine::TypeInfo<AccountLoginWindow>& type);

    void OnShow(const UserData& data) override;
    /// Stays unseen, and logs in with a sibling game's token.
    void OnRv8Show(const std::string& customParams);

    void Login();
    void ForgetPassword();

    void OnAccountLoginSuccess(const std::string& resultJson) override;
    void OnAccountLoginFail(std::int64_t code, const std::string& msg,
                            const std::string& captchaBase64) override;

    engine::Ref<FormField> userInputField;
    engine::Ref<PasswordField> passwordInputField;
    engine::Ref<engine::Text> loginFailTipsText;
    engine::Ref<engine::Button> loginButton;
    engine::Ref<engine::Button> goBackButton;

private:
    void BindControls() override;
    void OnInputChanged();
    void SetRejected(bool isRejected);

    AccountLoginController controller{this};
    LoginAttempt attempt{AutoLogin::No};
};

}  // namespace passport
