#include "passport/windows/login/account_login_type_window.h"

#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/rectangle.h"
#include "passport/vt_game_sdk.h"
#include "passport/vt_log.h"

namespace passport {
namespace {

constexpr int noTypeChosenCode = 1100;
/// The iOS button and the gap above it, as the template lays them out.
constexpr float iosRowHeight = 70;

}  // namespace

REGISTER_COMPONENT(AccountLoginTypeWindow);

void AccountLoginTypeWindow::Describe(engine::TypeInfo<AccountLoginTypeWindow>& type) {
    type.Base<BaseView>();
}

void AccountLoginTypeWindow::BindControls() {
    OnClick("BackGround/CloseButton", [this] {
        CloseAllUI();
        TellHost(&IVTCallback::OnLoginFail, noTypeChosenCode, "登录失败");
    });
    OnClick("BackGround/AndroidAccountButton", [this] {
        TellHost(&IVTCallback::SwitchAndroidLogin);
        OpenLogin();
    });
    BindIosButton();
}

void AccountLoginTypeWindow::BindIosButton() {
    const auto button = Part<engine::Button>("BackGround/IosAccountButton");
    IVTCallback* host = VTGameSdk::Instance().VTCallbackImpl;
    if (host == nullptr || host->GetConfig("iosAppId").empty()) {
        VTLog::Log("PARAM_IOS_APPID is empty");
        button->GetNode().SetLocalScale({0, 0});
        button->Interactable = false;  // or the keys could still reach it
        // The card gives up the row, so that no empty space hangs below the other button.
        engine::Rectangle& card = engine::Rectangle::Of(*PartNode("BackGround"));
        card.SetHeight(card.Height() - iosRowHeight);
    }
    button->OnClick.Add(this, [this] {
        TellHost(&IVTCallback::SwitchIosLogin);
        OpenLogin();
    });
}

void AccountLoginTypeWindow::OpenLogin() {
    Windows().ShowUI("SmsLogin", LoginData{.isShowGoBackButton = true});
}

}  // namespace passport
