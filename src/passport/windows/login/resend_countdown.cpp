#include "passport/windows/login/resend_countdown.h"

#include <fmt/format.h>

#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace passport {
namespace {

constexpr int secondsBetweenCodes = 60;

void SetVisible(const engine::Component& part, bool isVisible) {
    part.GetNode().GetComponent<engine::CanvasGroup>()->SetAlpha(isVisible ? 1 : 0);
}

}  // namespace

REGISTER_COMPONENT(ResendCountdown);

void ResendCountdown::Describe(engine::TypeInfo<ResendCountdown>& type) {
    type.Field("SecondText", &ResendCountdown::SecondText);
    type.Field("SuffixText", &ResendCountdown::SuffixText);
    type.Field("ResendButton", &ResendCountdown::ResendButton);
}

void ResendCountdown::Restart() {
    m_CdTime = secondsBetweenCodes;
    m_CdTimer.Reset();
    Show();
}

void ResendCountdown::OnFrame() {
    if (m_CdTime > 0 && m_CdTimer.Tick()) {
        --m_CdTime;
        Show();
    }
}

void ResendCountdown::Show() {
    const bool isCounting = m_CdTime > 0;
    SecondText->SetText(fmt::format("{}s", m_CdTime));
    SetVisible(*SecondText, isCounting);
    SetVisible(*SuffixText, isCounting);
    SetVisible(*ResendButton, !isCounting);
    ResendButton->Interactable = !isCounting;
}

}  // namespace passport
