#pragma once

#include <string>

#include "engine/ui/button.h"
#include "passport/windows/second_ticker.h"

namespace engine {
class Text;
}

namespace passport {

/// Asks for a code. For a minute after one was sent it is disabled, and counts down on its label.
class SendCodeButton final : public engine::Button {
public:
    static void Describe(engine::TypeInfo<SendCodeButton>& type);

    bool IsCounting() const { return cdTime > 0; }
    void StartCountdown();
    /// Ends any countdown, and can be pressed again.
    void Offer(std::string label);

    void OnFrame() override;

    engine::Ref<engine::Text> Label;
    /// The label while counting, with "{}" for the seconds.
    std::string CountingText = "{}";

private:
    void ShowSeconds();

    int cdTime = 0;  // seconds left
    SecondTicker cdTimer;
};

}  // namespace passport
