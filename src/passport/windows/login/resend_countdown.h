#pragma once

#include "engine/prelude.h"
#include "passport/windows/second_ticker.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace passport {

/// Counts down the minute after a code was sent, and then shows the resend button in its place.
/// Each of its three parts has a CanvasGroup.
class ResendCountdown final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ResendCountdown>& type);

    void Restart();
    void OnFrame() override;

    engine::Ref<engine::Text> SecondText;
    engine::Ref<engine::Text> SuffixText;
    engine::Ref<engine::Button> ResendButton;

private:
    void Show();

    int m_CdTime = 0;  // seconds left
    SecondTicker m_CdTimer;
};

}  // namespace passport
