#pragma once

#include "passport/windows/account/bind_phone_controller.h"
#include "passport/windows/titled_view.h"

namespace passport {

class FormField;
class SendCodeButton;

/// The window "BindPhone": binds a phone to the current account, with a code sent to that phone.
class BindPhoneWindow final : public TitledView, public IBindPhoneView {
public:
    static void Describe(engine::TypeInfo<BindPhoneWindow>& type);

    void OnShow(const UserData& data) override;

    void Confirm();
    void ReSetTimer();

    void SendBindPhoneSmsCaptchaSuccess() override;
    void SendBindPhoneSmsCaptchaFail(int code, const std::string& msg) override;
    void BindPhoneSuccess() override;
    void BindPhoneFail(int code, const std::string& msg) override;

private:
    void BindControls() override;
    void RequestCode();

    BindPhoneController m_controller{this};

    engine::Ref<FormField> phoneInput;
    engine::Ref<FormField> captchaInput;
    engine::Ref<SendCodeButton> sendButton;
    engine::Ref<engine::Button> confirmButton;
};

}  // namespace passport
