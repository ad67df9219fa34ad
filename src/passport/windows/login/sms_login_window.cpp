#include "passport/windows/login/sms_login_window.h"

#include <fmt/format.h>

#include "engine/scene/type_info.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "passport/windows/color_utils.h"
#include "passport/windows/error_text.h"
#include "passport/windows/login/resend_countdown.h"

namespace passport {

REGISTER_COMPONENT(SmsLoginWindow);

void SmsLoginWindow::Describe(engine::TypeInfo<SmsLoginWindow>& type) {
    type.Base<BaseView>();
}

void SmsLoginWindow::BindControls() {
    OnClick("BackGround/VTTitlePanel/GoBackButton", [this] { CloseUI(); });
    tipsText = Part<engine::Text>("BackGround/TipsPlane/TipsText");

    constexpr auto input = "BackGround/SmsCaptchatInputPlane/InputField";
    codeInput = Part<engine::InputField>(input);
    codeInput->DigitsOnly = true;
    codeInput->CharacterLimit = VERIFY_CODE_LENGTH;
    codeInput->Changed.Add(this, &SmsLoginWindow::OnCodeChanged);
    for (size_t i = 0; i < inputImages.size(); ++i) {
        inputImages[i] = Part<engine::Image>(fmt::format("{}/InputImage{}", input, i));
    }
    failTips = Part<engine::Text>("BackGround/SmsCaptchatInputPlane/LoginFailTips");

    countdown = Part<ResendCountdown>("BackGround/ResendPlane");
    OnClick("BackGround/ResendPlane/ResendButton", [this] {
        m_controller.SendSmsLoginCaptcha(smsLoginData.passportId, smsLoginData.sendPhoneType);
    });
}

void SmsLoginWindow::OnShow(const UserData& data) {
    if (const auto* given = std::any_cast<SmsLoginData>(&data)) {
        smsLoginData = *given;
    }
    countdown->Restart();
    tipsText->SetText("验证码已发送至 " + smsLoginData.fuzzyMobile);
    codeInput->SetText("");
    ShowCode("");
    codeInput->Focus();
}

// The field cannot be seen, so typing must go on at its end whatever was clicked.
void SmsLoginWindow::OnFrame() {
    if (!Available() || !codeInput || Windows().IsOpen(VTWinManager::SpinnerName)) {
        return;
    }
    codeInput->Focus();
}

void SmsLoginWindow::OnCodeChanged(const std::string& code) {
    ShowCode(code);
    if (code.size() == VERIFY_CODE_LENGTH) {
        attempt.Begin();
        m_controller.SmsLogin(smsLoginData.passportId, code, smsLoginData.sendPhoneType);
    }
}

void SmsLoginWindow::ShowCode(const std::string& code) {
    const size_t cursor = std::min(code.size(), VERIFY_CODE_LENGTH - 1);
    for (size_t i = 0; i < inputImages.size(); ++i) {
        const engine::Node& box = inputImages[i]->GetNode();
        box.Child(0).GetComponent<engine::Text>()->SetText(i < code.size() ? code.substr(i, 1)
                                                                           : "");
        box.Child(1).SetActive(i == cursor);
    }
    PaintBoxes(ColorUtils::InputNormalColor);
    HideError(*failTips);
}

void SmsLoginWindow::PaintBoxes(engine::Color color) {
    for (const engine::Ref<engine::Image>& box : inputImages) {
        box->SetColor(color);
    }
}

void SmsLoginWindow::SendSmsCaptchaSuccess(const std::string&) {
    countdown->Restart();
}

void SmsLoginWindow::SendSmsCaptchaFailure(const std::string& errorMsg) {
    ShowTip(errorMsg);
}

void SmsLoginWindow::ChooseFuzzyMobile(const std::vector<FuzzyMobile>& list) {
    CloseUI();
    Windows().ShowUI("ChoosePhoneCaptcha", ChoosePhoneCaptchaData{smsLoginData.passportId, list});
}

void SmsLoginWindow::SmsLoginSuccess(const std::string& resultJson) {
    attempt.Succeed(resultJson);
}

void SmsLoginWindow::SmsLoginFail(const std::string& msg) {
    PaintBoxes(ColorUtils::InputErrorColor);
    ShowError(*failTips, msg);
    attempt.Fail(msg);
}

}  // namespace passport
