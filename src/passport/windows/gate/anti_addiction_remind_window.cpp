/*
 * Shows the remaining play time as hours, minutes and seconds, and lowers it by one per tick down
 * to zero. The button completes a pending login or merely closes the windows, depending on the
 * shared data that the window was opened with.
 */
#include "passport/windows/gate/anti_addiction_remind_window.h"

#include <fmt/format.h>

#include "engine/scene/type_info.h"
#include "engine/ui/text.h"

namespace passport {

REGISTER_COMPONENT(AntiAddictionRemindWindow);

void AntiAddictionRemindWindow::Describe(engine::TypeInfo<AntiAddictionRemindWindow>& type) {
    type.Base<BaseView>();
}

void AntiAddictionRemindWindow::BindControls() {
    OnClick("BackGround/Button", [this] { Confirm(); });
    hoursText = Part<engine::Text>("BackGround/Panel/Image/LeftHour");
    minutesText = Part<engine::Text>("BackGround/Panel/Image/LeftMin");
    secondsText = Part<engine::Text>("BackGround/Panel/Image/LeftSeconds");
}

void AntiAddictionRemindWindow::OnShow(const UserData& userData) {
    // The cast needs exactly this pointer type. With anything else the window goes on with the
    // data and the count it already had.
    if (const auto* given = std::any_cast<std::shared_ptr<AntiAddictionRemindData>>(&userData)) {
        data = *given;
        // The countdown runs on a copy, so the shared data keeps its starting value.
        leftSeconds = data->leftSeconds;
        countdownTimer.Reset();
    }
    ShowTime();
}

void AntiAddictionRemindWindow::OnFrame() {
    if (leftSeconds > 0 && countdownTimer.Tick()) {
        --leftSeconds;
        ShowTime();
    }
}

void AntiAddictionRemindWindow::ShowTime() {
    // For 3725 seconds the texts are 01, 02 and 05: 3725 / 3600 is 1, the remaining 125 / 60 is 2,
    // and 3725 % 60 is 5.
    hoursText->SetText(fmt::format("{:02}", leftSeconds / 3600));
    minutesText->SetText(fmt::format("{:02}", leftSeconds % 3600 / 60));
    secondsText->SetText(fmt::format("{:02}", leftSeconds % 60));
}

void AntiAddictionRemindWindow::Confirm() {
    if (data && data->isLogin) {
        AntiAddictionUtils::LetIn(data->isLoginByQrCode);
    }
    CloseAllUI();
}

}  // namespace passport
