#include "passport/windows/login/choose_phone_captcha_window.h"

#include "engine/scene/type_info.h"
#include "engine/ui/text.h"

namespace passport {

REGISTER_COMPONENT(ChoosePhoneCaptchaWindow);

void ChoosePhoneCaptchaWindow::Describe(engine::TypeInfo<ChoosePhoneCaptchaWindow>& type) {
    type.Base<BaseView>();
}

void ChoosePhoneCaptchaWindow::BindControls() {
    OnClick("BackGround/VTTitlePanel/CloseButton", [this] { CancelLogin(); });
    OnClick("BackGround/VTTitlePanel/GoBackButton", [this] { CloseUI(); });
    OnClick("BackGround/CurrentPhoneButton", [this] { RequestCode(FuzzyMobile::CUTTENT_TYPE); });
    OnClick("BackGround/BindPhoneButton", [this] { RequestCode(FuzzyMobile::BIND_TYPE); });
    currentPhoneText = Part<engine::Text>("BackGround/CurrentPhoneButton/Text");
    bindPhoneText = Part<engine::Text>("BackGround/BindPhoneButton/Text");
}

void ChoosePhoneCaptchaWindow::OnShow(const UserData& data) {
    if (const auto* given = std::any_cast<ChoosePhoneCaptchaData>(&data)) {
        choosePhoneCaptchaData = *given;
        ShowPhones(given->fuzzyMobileList);
    }
}

void ChoosePhoneCaptchaWindow::ShowPhones(const std::vector<FuzzyMobile>& list) {
    for (const FuzzyMobile& phone : list) {
        (phone.IsBindPhone() ? bindPhoneText : currentPhoneText)->SetText(phone.fuzzyMobile);
    }
}

void ChoosePhoneCaptchaWindow::RequestCode(const std::string& sendPhoneType) {
    currentSendPhoneType = sendPhoneType;
    loginController.SendSmsLoginCaptcha(choosePhoneCaptchaData.passportId, sendPhoneType);
}

void ChoosePhoneCaptchaWindow::SendSmsCaptchaSuccess(const std::string& fuzzyMobile) {
    CloseUI();
    Windows().ShowUI("SmsLogin", SmsLoginData{choosePhoneCaptchaData.passportId, fuzzyMobile,
                                              currentSendPhoneType});
}

void ChoosePhoneCaptchaWindow::SendSmsCaptchaFailure(const std::string& errorMsg) {
    ShowTip(errorMsg);
}

void ChoosePhoneCaptchaWindow::ChooseFuzzyMobile(const std::vector<FuzzyMobile>& list) {
    ShowPhones(list);
    ShowTip("请选择接收验证码的手机号");
}

}  // namespace passport
