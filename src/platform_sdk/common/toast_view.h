#pragma once

#include "platform_sdk/common/base_view.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace platform_sdk {

/// A line of text that fades in, stays for a second and fades out, without stopping the pointer.
class ToastView : public BaseView {
public:
    static void Describe(engine::TypeInfo<ToastView>& type);

    virtual void ShowTip(const std::string& tipText);
    void HideTip() { m_TargetAlpha = 0; }
    /// Shows it in the next frame.
    void ShowMessage(const std::string& str) { m_TempString = str; }

    void OnInit() override;
    void OnShow(const UserData& data) override;
    void OnClose() override {}
    void OnFrame() override;

protected:
    virtual void ReportMissingPart(const std::string& message) const;

private:
    void Fade(float seconds);
    void Hold(float seconds);

    engine::Ref<engine::Text> m_TipText;  // unseen: it gives the plate behind the text its size
    engine::Ref<engine::Text> m_ContenText;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_TargetAlpha = 1;
    float m_AlphaSpeed = 3;
    float m_ShowTime = 0.5f;
    float m_ShowTimer = 0;
    std::optional<std::string> m_TempString;
};

}  // namespace platform_sdk
