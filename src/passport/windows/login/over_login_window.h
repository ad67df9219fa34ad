#pragma once

#include "passport/windows/base_view.h"

namespace passport {

/// The window "OverLogin": greets the player for five seconds, in which another account can still
/// be chosen, and then hands the login to the gate. Its data is true for a QR-code login.
class OverLoginWindow final : public BaseView {
public:
    static void Describe(engine::TypeInfo<OverLoginWindow>& type);

    void OnShow(const UserData& data) override;
    void OnClose() override;
    void OnFrame() override;

private:
    static constexpr float showTime = 5;  // seconds

    void BindControls() override;
    void SwitchAccount();
    void ShowCountdown();

    float showTimer = 0;
    bool enterUserCenter = false;

    engine::Ref<engine::Text> greeting;
    engine::Ref<engine::Text> countdownText;
};

}  // namespace passport
