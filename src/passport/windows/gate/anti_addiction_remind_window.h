#pragma once

#include "passport/windows/base_view.h"
#include "passport/windows/gate/anti_addiction_utils.h"
#include "passport/windows/second_ticker.h"

namespace passport {

/// The window "AntiAddictionRemind": counts down the play time that a minor has left.
class AntiAddictionRemindWindow final : public BaseView {
public:
    static void Describe(engine::TypeInfo<AntiAddictionRemindWindow>& type);

    void OnShow(const UserData& userData) override;
    void OnFrame() override;

private:
    void BindControls() override;
    void ShowTime();
    void Confirm();

    std::shared_ptr<AntiAddictionRemindData> data;
    int leftSeconds = 0;
    SecondTicker countdownTimer;

    engine::Ref<engine::Text> hoursText;
    engine::Ref<engine::Text> minutesText;
    engine::Ref<engine::Text> secondsText;
};

}  // namespace passport
