#include "passport/windows/password/re_set_password_window.h"

#include <fmt/format.h>

#include "base/encoding.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "engine/scene/type_info.h"
#include "engine/ui/text.h"
#include "passport/setting_keys.h"
#include "passport/vt_log.h"
#include "passport/windows/password_field.h"
#include "passport/windows/send_code_button.h"
#include "passport/wire/base_response.h"
#include "passport/wire/password_utils.h"

namespace passport {
namespace {

base::SettingsStore& Settings() {
    return engine::The<base::SettingsStore>();
}

std::string TakeSetting(std::string_view key) {
    std::string value = Settings().Get(key);
    Settings().Remove(key);
    return value;
}

}  // namespace

REGISTER_COMPONENT(ReSetPasswordWindow);

void ReSetPasswordWindow::Describe(engine::TypeInfo<ReSetPasswordWindow>& type) {
    type.Base<TitledView>();
    type.Operation("Confirm", &ReSetPasswordWindow::Confirm);
    type.Operation("ReSetTimer", &ReSetPasswordWindow::ReSetTimer);
}

std::optional<std::string> ReSetPasswordWindow::HexStringToByteArray(std::string_view text) {
    return base::FromHex(base::ReplaceAll(text, " ", ""));
}

void ReSetPasswordWindow::BindControls() {
    BindBackAndClose();
    tipText = Part<engine::Text>("BackGround/MiddlePanel/TipText");

    passwordInput =
        Part<PasswordField>("BackGround/MiddlePanel/PasswordInputPanel/PasswordInputField");
    passwordInput->OnChanged.Add(this, [this] { OnInputChanged(); });
    captchaInput = Part<FormField>("BackGround/MiddlePanel/CaptchaInputPanel/CaptchaInputField");
    captchaInput->OnChanged.Add(this, [this] { OnInputChanged(); });

    resendButton = Part<SendCodeButton>("BackGround/MiddlePanel/CaptchaInputPanel/ReSendButton");
    resendButton->OnClick.Add(this, [this] { Resend(); });
    confirmButton = Part<engine::Button>("BackGround/BottomPanel/ConfirmButton");
    confirmButton->OnClick.Add(this, [this] { Confirm(); });
}

void ReSetPasswordWindow::OnShow(const UserData&) {
    captchaInput->Clear();
    passwordInput->Clear();
    OnInputChanged();
    TakeDestination();
    ShowTitle("重置密码");
    ReSetTimer();
    passwordInput->Focus();
}

void ReSetPasswordWindow::TakeDestination() {
    const std::string sentTo = "验证码已发送至";
    if (Settings().Has(setting_keys::resetPhoneText)) {
        tipText->SetText(sentTo + TakeSetting(setting_keys::resetPhoneText));
        m_CurrentPhone = TakeSetting(setting_keys::resetPhone);
        m_CurrentEmail.clear();
    } else if (Settings().Has(setting_keys::resetEmailText)) {
        tipText->SetText(sentTo + TakeSetting(setting_keys::resetEmailText));
        m_CurrentEmail = TakeSetting(setting_keys::resetEmail);
        m_CurrentPhone.clear();
    } else {
        VTLog::LogError("Do not have PlayerPrefs of CurrentPhoneText or CurrentEmailText");
    }
}

void ReSetPasswordWindow::ReSetTimer() {
    resendButton->StartCountdown();
}

void ReSetPasswordWindow::OnInputChanged() {
    confirmButton->Interactable = !captchaInput->IsEmpty() && !passwordInput->IsEmpty();
}

void ReSetPasswordWindow::Confirm() {
    if (captchaInput->IsEmpty()) {
        ShowTip("请输入验证码");
    } else if (!StringUtil::IsPasswordRegular(passwordInput->GetText())) {
        passwordInput->Reject("密码由8-32个字符(字母区分大小写)组成");
    } else if (m_CurrentPhone.empty() && m_CurrentEmail.empty()) {
        VTLog::LogError("The reset code went to neither a phone nor an e-mail address");
    } else {
        m_controller.ChangePasswordCall(
            {.m_PassportId = Settings().Get(setting_keys::resetPassportId),
             .m_NewPassword = passwordInput->Encrypted(),
             .m_Phone = m_CurrentPhone,
             .m_Email = m_CurrentEmail,
             .m_Captcha = captchaInput->GetText()});
    }
}

void ReSetPasswordWindow::Resend() {
    if (const auto passportId = Settings().Find(setting_keys::resetPassportId)) {
        m_controller.SendForGetPasswordSmsCaptcha({*passportId});
    } else {
        VTLog::LogError("No account is known to send a reset code to");
    }
}

void ReSetPasswordWindow::ReSetPasswordSuccess() {
    CloseUI();
    Windows().ShowUI("OverLogin");
}

void ReSetPasswordWindow::ReSetPasswordFail(int code, const std::string& msg) {
    VTLog::Log(fmt::format("ReSetPasswordFail code = {}  msg = {}", code, msg));
    if (code == ErrorCode::NEW_PASSWORD_REJECTED) {
        passwordInput->Reject(msg);
    } else {
        captchaInput->Reject(msg);
    }
}

void ReSetPasswordWindow::SendForGetPasswordSuccess() {
    ReSetTimer();
}

void ReSetPasswordWindow::SendForGetPasswordFail(int, const std::string& msg) {
    ShowTip(msg);
}

}  // namespace passport
