#include "passport/windows/password/login_captcha_window.h"

#include "base/encoding.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "passport/setting_keys.h"
#include "passport/vt_log.h"
#include "passport/windows/password_field.h"
#include "passport/wire/base_response.h"

namespace passport {

REGISTER_COMPONENT(LoginCaptchaWindow);

void LoginCaptchaWindow::Describe(engine::TypeInfo<LoginCaptchaWindow>& type) {
    type.Base<LoginFormView>();
}

void LoginCaptchaWindow::BindControls() {
    BindBackAndClose();
    userText = Part<engine::Text>("BackGround/MiddlePanel/UserInputPanel/UserInputField/UserText");

    passwordInput =
        Part<PasswordField>("BackGround/MiddlePanel/PasswordInputPanel/PasswordInputField");
    passwordInput->OnChanged.Add(this, [this] { OnInputChanged(); });
    captchaInput = Part<FormField>("BackGround/MiddlePanel/CaptchaInputPanel/CaptchaInputField");
    captchaInput->OnChanged.Add(this, [this] { OnInputChanged(); });

    constexpr auto picture = "BackGround/MiddlePanel/CaptchaInputPanel/CaptchaImage";
    captchaImage = Part<engine::Image>(picture);
    OnClick(picture, [this] { controller.RefreshCaptchaCall(Account()); });

    loginButton = Part<engine::Button>("BackGround/LoginButton");
    loginButton->OnClick.Add(this, [this] { Login(); });
    OnClick("BackGround/ForgotPwdBtn", [this] {
        CloseUI();
        Windows().ShowUI("ForgetPassword");
    });
}

void LoginCaptchaWindow::OnShow(const UserData& data) {
    userText->SetText(engine::The<base::SettingsStore>().Get(setting_keys::lastAccount));
    passwordInput->Clear();
    captchaInput->Clear();
    OnInputChanged();
    if (const auto* picture = std::any_cast<std::string>(&data);
        picture && !ShowCaptcha(*picture)) {
        captchaImage->SetSprite(nullptr);  // that of an earlier login would mislead
    }
    ResetForm();
}

bool LoginCaptchaWindow::ShowCaptcha(const std::string& captchaBase64) {
    try {
        auto pixels = engine::Bitmap::Decode(base::FromBase64(captchaBase64).value_or(""));
        captchaImage->SetSprite(
            engine::Sprite::Of(std::make_shared<engine::Texture>(std::move(pixels))));
        return true;
    } catch (const std::exception& error) {
        VTLog::LogError(error.what());
        return false;
    }
}

void LoginCaptchaWindow::OnInputChanged() {
    loginButton->Interactable = !passwordInput->IsEmpty() && !captchaInput->IsEmpty();
}

std::string LoginCaptchaWindow::Account() const {
    return base::Trim(userText->GetText());
}

void LoginCaptchaWindow::Login() {
    const std::string captcha = base::Trim(captchaInput->GetText());
    if (base::Trim(passwordInput->GetText()).empty()) {
        LoginAttempt::Refuse("密码为空");
    } else if (captcha.empty()) {
        LoginAttempt::Refuse("验证码为空");
    } else if (CheckAgreement()) {
        controller.LoginCall({Account(), passwordInput->Encrypted(), captcha});
        attempt.Begin();
    }
}

void LoginCaptchaWindow::LoginSuccess(const std::string& resultJson) {
    attempt.Succeed(resultJson);
}

void LoginCaptchaWindow::LoginFail(int code, const std::string& msg,
                                   const std::string& captchaBase64) {
    if (!captchaBase64.empty()) {
        ShowCaptcha(captchaBase64);
    }
    if (code == ErrorCode::LOGIN_CAPTCHA_ERROR) {
        captchaInput->Reject(msg);
    } else {
        passwordInput->Reject(msg);
    }
    attempt.Fail(msg);
}

}  // namespace passport
