#pragma once

#include <array>

#include "passport/windows/base_view.h"
#include "passport/windows/login/login_attempt.h"
#include "passport/windows/login/sms_login_controller.h"

namespace passport {

class ResendCountdown;

/// The window "SmsLogin": six boxes show one hidden field, and the sixth digit logs in.
class SmsLoginWindow final : public BaseView, public ISmsLoginView {
public:
    static constexpr size_t VERIFY_CODE_LENGTH = 6;

    static void Describe(engine::TypeInfo<SmsLoginWindow>& type);

    void OnShow(const UserData& data) override;
    void OnFrame() override;

    void SendSmsCaptchaSuccess(const std::string& fuzzyMobile) override;
    void SendSmsCaptchaFailure(const std::string& errorMsg) override;
    void ChooseFuzzyMobile(const std::vector<FuzzyMobile>& list) override;
    void SmsLoginSuccess(const std::string& resultJson) override;
    void SmsLoginFail(const std::string& msg) override;

private:
    void BindControls() override;
    void OnCodeChanged(const std::string& code);
    void ShowCode(const std::string& code);
    void PaintBoxes(engine::Color color);

    SmsLoginController m_controller{this};
    LoginAttempt attempt{AutoLogin::No};
    SmsLoginData smsLoginData;

    engine::Ref<engine::Text> tipsText;
    engine::Ref<engine::InputField> codeInput;
    std::array<engine::Ref<engine::Image>, VERIFY_CODE_LENGTH> inputImages;
    engine::Ref<engine::Text> failTips;
    engine::Ref<ResendCountdown> countdown;
};

}  // namespace passport
