#include "passport/windows/account/bind_phone_window.h"

#include "engine/scene/type_info.h"
#include "passport/vantorel_account_data.h"
#include "passport/windows/form_field.h"
#include "passport/windows/send_code_button.h"

namespace passport {

REGISTER_COMPONENT(BindPhoneWindow);

void BindPhoneWindow::Describe(engine::TypeInfo<BindPhoneWindow>& type) {
    type.Base<TitledView>();
    type.Operation("Confirm", &BindPhoneWindow::Confirm);
    type.Operation("ReSetTimer", &BindPhoneWindow::ReSetTimer);
}

void BindPhoneWindow::BindControls() {
    BindBackAndClose();
    sendButton = Part<SendCodeButton>("BackGround/MiddlePanel/CaptchaInputPanel/GetCaptchaButton");
    sendButton->OnClick.Add(this, [this] { RequestCode(); });
    confirmButton = Part<engine::Button>("BackGround/MiddlePanel/ConfirmButton");
    confirmButton->OnClick.Add(this, [this] { Confirm(); });

    phoneInput = Part<FormField>("BackGround/MiddlePanel/PhoneInputPanel/PhoneInputField");
    phoneInput->OnChanged.Add(this, [this] {
        sendButton->Interactable = !phoneInput->IsEmpty() && !sendButton->IsCounting();
    });
    captchaInput = Part<FormField>("BackGround/MiddlePanel/CaptchaInputPanel/CaptchaInputField");
    captchaInput->OnChanged.Add(this,
                                [this] { confirmButton->Interactable = !captchaInput->IsEmpty(); });
}

void BindPhoneWindow::OnShow(const UserData&) {
    phoneInput->Clear();
    captchaInput->Clear();
    confirmButton->Interactable = false;
    sendButton->Offer("发送验证码");
    ShowTitle("绑定手机号");
}

void BindPhoneWindow::RequestCode() {
    m_controller.GetBindPhoneCaptchaCall(
        {.m_PassportId = VantorelAccountData::Instance().passportId,
         .m_Phone = phoneInput->GetText()});
}

void BindPhoneWindow::Confirm() {
    if (captchaInput->IsEmpty()) {
        ShowTip("请输入验证码");
        return;
    }
    const VantorelAccountData& accountData = VantorelAccountData::Instance();
    m_controller.BindPhoneCall({.passportId = accountData.passportId,
                                .token = accountData.token,
                                .phone = phoneInput->GetText(),
                                .captcha = captchaInput->GetText()});
}

void BindPhoneWindow::ReSetTimer() {
    sendButton->StartCountdown();
}

void BindPhoneWindow::SendBindPhoneSmsCaptchaSuccess() {
    ReSetTimer();
    if (Available()) {
        captchaInput->Focus();  // the button that had the keys is disabled now
    }
}

void BindPhoneWindow::SendBindPhoneSmsCaptchaFail(int, const std::string& msg) {
    phoneInput->Reject(msg);
}

void BindPhoneWindow::BindPhoneSuccess() {
    CloseUI();
    ShowTip("成功绑定手机号");
}

void BindPhoneWindow::BindPhoneFail(int, const std::string& msg) {
    captchaInput->Reject(msg);
}

}  // namespace passport
