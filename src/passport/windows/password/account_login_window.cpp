#include "passport/windows/password/account_login_window.h"

#include "base/settings_store.h"
#include "base/text.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "passport/setting_keys.h"
#include "passport/windows/error_text.h"
#include "passport/windows/password_field.h"
#include "passport/wire/base_response.h"

namespace passport {

REGISTER_COMPONENT(AccountLoginWindow);

void AccountLoginWindow::Describe(engine::TypeInfo<AccountLoginWindow>& type) {
    type.Base<LoginFormView>();
    type.Field("userInputField", &AccountLoginWindow::userInputField);
    type.Field("passwordInputField", &AccountLoginWindow::passwordInputField);
    type.Field("loginFailTipsText", &AccountLoginWindow::loginFailTipsText);
    type.Field("loginButton", &AccountLoginWindow::loginButton);
    type.Field("goBackButton", &AccountLoginWindow::goBackButton);
    type.Operation("Login", &AccountLoginWindow::Login);
    type.Operation("ForgetPassword", &AccountLoginWindow::ForgetPassword);
}

void AccountLoginWindow::BindControls() {
    goBackButton->OnClick.Add(this, [this] { CloseUI(); });
    userInputField->OnChanged.Add(this, [this] { OnInputChanged(); });
    passwordInputField->OnChanged.Add(this, [this] { OnInputChanged(); });
    OnInputChanged();
}

void AccountLoginWindow::OnShow(const UserData& data) {
    userInputField->Clear();
    passwordInputField->Clear();
    if (const auto* account = std::any_cast<std::string>(&data); account && *account != "Empty") {
        userInputField->SetText(*account);
    }
    ResetForm();
    userInputField->Focus();
}

void AccountLoginWindow::OnRv8Show(const std::string& customParams) {
    GetNode().SetLocalScale({0, 0});
    attempt.BeginUnreported();
    controller.onRv8Login({customParams});
}

void AccountLoginWindow::OnInputChanged() {
    loginButton->Interactable = !userInputField->IsEmpty() && !passwordInputField->IsEmpty();
    SetRejected(false);
    HideError(*loginFailTipsText);
}

// The service does not say which of the two was wrong.
void AccountLoginWindow::SetRejected(bool isRejected) {
    userInputField->SetRejected(isRejected);
    passwordInputField->SetRejected(isRejected);
}

void AccountLoginWindow::Login() {
    const std::string account = base::Trim(userInputField->GetText());
    if (account.empty() || base::Trim(passwordInputField->GetText()).empty()) {
        LoginAttempt::Refuse("账号或密码为空");
    } else if (CheckAgreement()) {
        engine::The<base::SettingsStore>().Set(setting_keys::lastAccount, account);
        attempt.Begin();
        controller.LoginCall({.m_Account = account, .m_Password = passwordInputField->Encrypted()});
    }
}

void AccountLoginWindow::ForgetPassword() {
    Windows().ShowUI("ForgetPassword");
}

void AccountLoginWindow::OnAccountLoginSuccess(const std::string& resultJson) {
    attempt.Succeed(resultJson);
}

void AccountLoginWindow::OnAccountLoginFail(std::int64_t code, const std::string& msg,
                                            const std::string& captchaBase64) {
    attempt.Fail(msg);
    if (code == ErrorCode::LOGIN_CAPTCHA_NEEDED) {
        Windows().ShowUI("LoginCaptcha", captchaBase64);
        ShowTip(msg);
    } else {
        SetRejected(true);
        ShowError(*loginFailTipsText, msg);
    }
}

}  // namespace passport
