/*
 * Switches a button between two states, told apart by cdTime: above zero it is disabled and counts
 * down each real second, at zero it can be pressed. StartCountdown and Offer may be called at any
 * moment, as each sets the whole state.
 */
#include "passport/windows/send_code_button.h"

#include <algorithm>

#include "base/text.h"
#include "engine/scene/type_info.h"
#include "engine/ui/text.h"

namespace passport {
namespace {

constexpr int defaultTime = 60;  // seconds

}  // namespace

REGISTER_COMPONENT(SendCodeButton);

void SendCodeButton::Describe(engine::TypeInfo<SendCodeButton>& type) {
    type.Base<Button>();
    type.Field("Label", &SendCodeButton::Label);
    type.Field("CountingText", &SendCodeButton::CountingText);
}

void SendCodeButton::StartCountdown() {
    cdTime = defaultTime;
    // Offer leaves a begun second in the ticker; 0.7 left over would cut the first second to 0.3.
    cdTimer.Reset();
    Interactable = false;
    ShowSeconds();
}

void SendCodeButton::Offer(std::string label) {
    cdTime = 0;
    Interactable = true;
    Label->SetText(std::move(label));
}

void SendCodeButton::OnFrame() {
    // The ticker is not asked while nothing counts, so idle time does not add up.
    if (!IsCounting() || !cdTimer.Tick()) {
        return;
    }
    if (--cdTime > 0) {
        ShowSeconds();
    } else {
        Offer("重新发送");
    }
}

// The count begins at 59, but shows from the first moment, so that the press is seen to work.
void SendCodeButton::ShowSeconds() {
    // 60 and 59 both show 59, so that number stays for two seconds; the last one shown is 1.
    const int shown = std::min(cdTime, defaultTime - 1);
    Label->SetText(base::ReplaceAll(CountingText, "{}", std::to_string(shown)));
}

}  // namespace passport
