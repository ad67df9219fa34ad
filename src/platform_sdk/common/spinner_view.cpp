#include "platform_sdk/common/spinner_view.h"

#include "engine/scene/type_info.h"
#include "platform_sdk/common/window_stack.h"

namespace platform_sdk {

void SpinnerView::Describe(engine::TypeInfo<SpinnerView>& type) {
    type.Base<BaseView>();
}

void SpinnerView::OnInit() {
    try {
        m_LoadingTransform = PartNode("BackGround/LoadingImage");
    } catch (const std::exception& error) {
        ReportMissingPart(std::string("Can not find UI component.") + error.what());
    }
}

void SpinnerView::ReportMissingPart(const std::string& message) const {
    Windows().GetStyle().logError(message);
}

void SpinnerView::OnShow(const UserData&) {
    BringToFront();
    GetNode().SetLocalScale({1, 1});
    m_bHasShow = true;
}

void SpinnerView::OnClose() {
    GetNode().SetLocalScale({0, 0});
    m_bHasShow = false;
    m_WaitTimer = 0;
}

void SpinnerView::OnFrame() {
    if (!m_bHasShow) {
        return;
    }
    const float seconds = engine::The<engine::Time>().Delta();
    if (m_LoadingTransform) {
        m_LoadingTransform->SetLocalRotation(m_LoadingTransform->LocalRotation() -
                                             m_RotateSpeed * seconds);
    }
    m_WaitTimer += seconds;
    if (m_WaitTimer >= m_DefaultTime) {
        m_bHasShow = false;
        GiveUp("网络访问超时");
    }
}

void SpinnerView::GiveUp(std::string message) {
    Windows().ShowToast(std::move(message));
    CloseUI();
}

}  // namespace platform_sdk
