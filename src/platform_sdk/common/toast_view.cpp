#include "platform_sdk/common/toast_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/type_info.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "platform_sdk/common/window_stack.h"

namespace platform_sdk {
namespace {

constexpr float WidestLine = 720;

}  // namespace

void ToastView::Describe(engine::TypeInfo<ToastView>& type) {
    type.Base<BaseView>();
    type.Operation("ShowTip", &ToastView::ShowTip);
    type.Operation("HideTip", &ToastView::HideTip);
    type.Operation("ShowMessage", &ToastView::ShowMessage);
}

void ToastView::OnInit() {
    try {
        m_TipText = Part<engine::Text>("TipText");
        m_ContenText = Part<engine::Text>("TipText/TipBackGround/ContentText");
        m_CanvasGroup = GetNode().GetComponent<engine::CanvasGroup>();
        m_CanvasGroup->BlocksPointer = false;
        m_CanvasGroup->SetAlpha(0);
    } catch (const std::exception& error) {
        ReportMissingPart(std::string("Can not find UI component.") + error.what());
    }
}

void ToastView::ReportMissingPart(const std::string& message) const {
    Windows().GetStyle().logError(message);
}

void ToastView::OnShow(const UserData& data) {
    if (data.has_value()) {
        ShowTip(TextOf(data));
    }
}

void ToastView::ShowTip(const std::string& tipText) {
    if (!m_CanvasGroup) {
        return;
    }
    BringToFront();
    m_CanvasGroup->SetAlpha(0);
    m_ShowTimer = 0;
    m_TargetAlpha = 1;
    m_TipText->SetText(tipText);
    m_ContenText->SetText(tipText);
    engine::Rectangle& area = m_TipText->GetRectangle();
    area.SetWidth(std::min(std::ceil(m_TipText->PreferredWidth()) + 1, WidestLine));
    area.SetHeight(m_TipText->PreferredHeight());
    GetNode().SetLocalScale({1, 1});
}

void ToastView::OnFrame() {
    if (!m_CanvasGroup) {
        return;
    }
    if (const auto pending = std::exchange(m_TempString, std::nullopt)) {
        ShowTip(*pending);
    }
    const float seconds = engine::The<engine::Time>().Delta();
    if (m_CanvasGroup->Alpha() != m_TargetAlpha) {
        Fade(seconds);
    }
    if (m_CanvasGroup->Alpha() >= 1) {
        Hold(seconds);
    }
}

void ToastView::Fade(float seconds) {
    const float alpha =
        std::lerp(m_CanvasGroup->Alpha(), m_TargetAlpha, std::min(m_AlphaSpeed * seconds, 1.f));
    const bool hasArrived = std::abs(m_TargetAlpha - alpha) <= 0.01f;
    m_CanvasGroup->SetAlpha(hasArrived ? m_TargetAlpha : alpha);
    if (hasArrived && m_TargetAlpha == 0) {
        GetNode().SetLocalScale({0, 0});
    }
}

void ToastView::Hold(float seconds) {
    m_ShowTimer += seconds * m_ShowTime;
    if (m_ShowTimer >= m_ShowTime) {
        m_ShowTimer = 0;
        HideTip();
    }
}

}  // namespace platform_sdk
