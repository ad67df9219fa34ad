/*
 * Counts five seconds down on a button's label, then logs the game out and quits the application.
 * A click on the button logs out at once and tells the host through OnExit.
 */
#include "passport/windows/gate/anti_addiction_exit_window.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/scene/type_info.h"
#include "engine/ui/text.h"
#include "passport/game_login_logout_controller.h"
#include "passport/vt_game_sdk.h"

namespace passport {
namespace {

constexpr int secondsToExit = 5;

}  // namespace

REGISTER_COMPONENT(AntiAddictionExitWindow);

void AntiAddictionExitWindow::Describe(engine::TypeInfo<AntiAddictionExitWindow>& type) {
    type.Base<BaseView>();
}

void AntiAddictionExitWindow::BindControls() {
    OnClick("BackGround/Button", [] {
        GameLoginLogoutController::Instance().GameLogout();
        TellHost(&IVTCallback::OnExit);
    });
    buttonText = Part<engine::Text>("BackGround/Button/Text");
}

void AntiAddictionExitWindow::OnShow(const UserData&) {
    cdTime = secondsToExit;
    cdTimer.Reset();
}

void AntiAddictionExitWindow::OnFrame() {
    if (cdTime == 0 || !cdTimer.Tick()) {
        return;
    }
    // The first tick after OnShow writes 4 and the fifth brings 0. From then on the test above
    // returns early, so the logout and the quit do not run again.
    if (--cdTime == 0) {
        GameLoginLogoutController::Instance().GameLogout();
        engine::App().Quit();
    }
    buttonText->SetText(fmt::format("我知道了（{}s）", cdTime));
}

}  // namespace passport
