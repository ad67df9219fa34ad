#pragma once

#include "passport/windows/base_view.h"
#include "passport/windows/second_ticker.h"

namespace passport {

/// The window "AntiAddictionExit": the play time is over, and the game ends in five seconds.
class AntiAddictionExitWindow final : public BaseView {
public:
    static void Describe(engine::TypeInfo<AntiAddictionExitWindow>& type);

    void OnShow(const UserData& data) override;
    void OnFrame() override;

private:
    void BindControls() override;

    int cdTime = 0;  // seconds left
    SecondTicker cdTimer;
    engine::Ref<engine::Text> buttonText;
};

}  // namespace passport
