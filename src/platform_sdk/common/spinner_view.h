#pragma once

#include "platform_sdk/common/base_view.h"

namespace platform_sdk {

/// Covers the screen while an answer is awaited, and gives up with a toast when none comes.
class SpinnerView : public BaseView {
public:
    static void Describe(engine::TypeInfo<SpinnerView>& type);

    void OnInit() override;
    void OnShow(const UserData& data) override;
    void OnClose() override;
    void OnFrame() override;

protected:
    virtual void ReportMissingPart(const std::string& message) const;
    /// No answer has come in time.
    virtual void GiveUp(std::string message);

private:
    engine::Ref<engine::Node> m_LoadingTransform;
    float m_RotateSpeed = 360;  // degrees a second
    float m_DefaultTime = 10;   // seconds
    bool m_bHasShow = false;
    float m_WaitTimer = 0;
};

}  // namespace platform_sdk
