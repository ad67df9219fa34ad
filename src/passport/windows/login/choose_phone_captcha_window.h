#pragma once

#include "passport/windows/base_view.h"
#include "passport/windows/login/sms_login_controller.h"

namespace passport {

/// The window "ChoosePhoneCaptcha": which of an account's two phones the code goes to.
class ChoosePhoneCaptchaWindow final : public BaseView, public ISmsLoginView {
public:
    static void Describe(engine::TypeInfo<ChoosePhoneCaptchaWindow>& type);

    void OnShow(const UserData& data) override;

    void SendSmsCaptchaSuccess(const std::string& fuzzyMobile) override;
    void SendSmsCaptchaFailure(const std::string& errorMsg) override;
    void ChooseFuzzyMobile(const std::vector<FuzzyMobile>& list) override;

private:
    void BindControls() override;
    void ShowPhones(const std::vector<FuzzyMobile>& list);
    void RequestCode(const std::string& sendPhoneType);

    SmsLoginController loginController{this};
    ChoosePhoneCaptchaData choosePhoneCaptchaData;
    std::string currentSendPhoneType;

    engine::Ref<engine::Text> currentPhoneText;
    engine::Ref<engine::Text> bindPhoneText;
};

}  // namespace passport
