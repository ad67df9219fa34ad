#include "passport/windows/login/login_window.h"

#include "base/text.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "passport/vt_config.h"
#include "passport/vt_game_sdk.h"
#include "passport/windows/error_text.h"
#include "passport/windows/form_field.h"

namespace passport {

REGISTER_COMPONENT(LoginWindow);

void LoginWindow::Describe(engine::TypeInfo<LoginWindow>& type) {
    type.Base<LoginFormView>();
}

bool& LoginWindow::isSwitchAccount() {
    struct Flag {
        bool value = false;
    };
    return engine::The<Flag>().value;
}

void LoginWindow::BindControls() {
    OnClick("BackGround/VTTitlePanel/CloseButton", [this] { CancelLogin(); });

    accountInput = Part<FormField>("BackGround/AccountInputPlane/AccountInputField");
    accountInput->OnChanged.Add(this, [this] { OnAccountChanged(); });
    failTips = Part<engine::Text>("BackGround/AccountInputPlane/LoginFailTips");

    nextButton = Part<engine::Button>("BackGround/LoginPlane/NextButton");
    nextButton->OnClick.Add(this, [this] { RequestCode(); });

    constexpr auto accountLogin = "BackGround/LoginPlane/SwitchAccountLoginButton";
    accountLoginButton = PartNode(accountLogin);
    OnClick(accountLogin, [this] { Windows().ShowUI("AccountLogin"); });

    BindAutoLoginToggle("BackGround/LoginPlane/AutoLoginToggle");
    BindQrCodeButton();
}

void LoginWindow::BindQrCodeButton() {
    constexpr auto path = "BackGround/VTTitlePanel/QrCodeButton";
    qrCodeButton = Part<engine::Image>(path);
    qrCodeTip = PartNode("BackGround/VTTitlePanel/QRCodeLoginTips");
    OnClick(path, [this] {
        CloseAllUI();
        TellHost(&IVTCallback::ScanQrCodeLogin);
    });
    const auto trigger = Part<engine::EventTrigger>(path);
    trigger->Entered.Add(this, [this] { ShowQrCodeTip(true); });
    trigger->Exited.Add(this, [this] { ShowQrCodeTip(false); });
}

void LoginWindow::OnShow(const UserData&) {
    TrySavedToken();
    accountInput->Clear();
    accountInput->Focus();

    const VTConfig& config = VTConfig::Instance();
    qrCodeButton->GetNode().SetActive(config.enableQRLogin);
    accountLoginButton->SetActive(config.OffersLogin(LoginType::ACCOUNT_PWD));
    ResetForm();

    const VTReporter& reporter = VTReporter::Instance();
    reporter.ReportVtLoginMessage("vtOpenLoginPage", "");
    reporter.ReportVtLoginEventByNarwenSdk(VerifyAction::PageShown, VerifyResult::Success);
}

void LoginWindow::TrySavedToken() {
    if (isSwitchAccount()) {
        return;
    }
    if (const auto token = VTGameSdk::Instance().GetLoginToken()) {
        autoLoginController.AutoLoginCall(*token);
        tokenLogin.Begin();
    }
}

void LoginWindow::OnAccountChanged() {
    nextButton->Interactable = !accountInput->IsEmpty();
    HideError(*failTips);
}

void LoginWindow::RequestCode() {
    passportId = base::Trim(accountInput->GetText());
    if (CheckAgreement()) {
        smsLoginController.SendSmsLoginCaptcha(passportId, "");
    }
}

void LoginWindow::ShowQrCodeTip(bool isShown) {
    qrCodeButton->SetAlpha(isShown ? 0.5f : 1);
    qrCodeTip->SetActive(isShown);
}

void LoginWindow::SendSmsCaptchaSuccess(const std::string& fuzzyMobile) {
    Windows().ShowUI("SmsLogin", SmsLoginData{passportId, fuzzyMobile, ""});
}

void LoginWindow::SendSmsCaptchaFailure(const std::string& errorMsg) {
    accountInput->SetRejected(true);
    ShowError(*failTips, errorMsg);
}

void LoginWindow::ChooseFuzzyMobile(const std::vector<FuzzyMobile>& list) {
    Windows().ShowUI("ChoosePhoneCaptcha", ChoosePhoneCaptchaData{passportId, list});
}

void LoginWindow::SmsLoginSuccess(const std::string& resultJson) {
    smsLogin.Succeed(resultJson);
}

void LoginWindow::SmsLoginFail(const std::string& msg) {
    ShowTip(msg);
    smsLogin.Fail(msg);
}

void LoginWindow::AutoLoginSuccess(const std::string& resultJson) {
    tokenLogin.Succeed(resultJson);
}

void LoginWindow::AutoLoginFail(const std::string& errorMsg) {
    VTGameSdk::Instance().ClearLoginToken();
    ShowTip(errorMsg);
    tokenLogin.Fail(errorMsg);
}

}  // namespace passport
