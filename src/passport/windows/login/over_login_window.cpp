#include "passport/windows/login/over_login_window.h"
#include "passport/shown_name.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "passport/action_callback.h"
#include "passport/vantorel_account_data.h"
#include "passport/windows/login/login_window.h"

namespace passport {

REGISTER_COMPONENT(OverLoginWindow);

void OverLoginWindow::Describe(engine::TypeInfo<OverLoginWindow>& type) {
    type.Base<BaseView>();
}

void OverLoginWindow::BindControls() {
    GetNode().GetComponent<engine::Button>()->OnClick.Add(this, [this] { CloseAllUI(); });
    OnClick("BackGround/ExchangeAccountButton", [this] { SwitchAccount(); });
    greeting = Part<engine::Text>("BackGround/LoginTipText");
    countdownText = Part<engine::Text>("BackGround/CountdownText");
}

void OverLoginWindow::OnShow(const UserData& data) {
    const bool* flag = std::any_cast<bool>(&data);
    const bool isLoginByQrCode = flag != nullptr && *flag;
    ActionCallback::SetCallback(isLoginByQrCode ? ActionCallback::QR_LOGINSUCCESS
                                                : ActionCallback::LOGINSUCCESS);
    enterUserCenter = false;
    showTimer = 0;
    ShowCountdown();
    greeting->SetText(ShownName(VantorelAccountData::Instance().passportId) + "，欢迎您");
}

void OverLoginWindow::OnFrame() {
    showTimer += engine::The<engine::Time>().RealDelta();
    if (showTimer >= showTime) {
        CloseAllUI();
    } else {
        ShowCountdown();
    }
}

void OverLoginWindow::OnClose() {
    GetNode().SetActive(false);
    if (!enterUserCenter) {
        engine::Guarded(this, ActionCallback::SendCallback);
    }
}

void OverLoginWindow::SwitchAccount() {
    CloseAllUI();
    enterUserCenter = true;
    Windows().ShowUI("UserCenter");
    LoginWindow::isSwitchAccount() = true;
}

void OverLoginWindow::ShowCountdown() {
    countdownText->SetText(fmt::format("{:.0f}秒", std::ceil(showTime - showTimer)));
}

}  // namespace passport
