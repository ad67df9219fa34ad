/*
 * Shows a message with a confirm button, and hides and shows itself by scale alone. OnInit finds
 * the parts by their paths in the template, so renaming a node there means changing the path here.
 */
#include "platform_sdk/desktop/ui/tips_window.h"

#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {

REGISTER_COMPONENT(TipsWindow);

void TipsWindow::Describe(engine::TypeInfo<TipsWindow>& type) {
    type.Base<BaseView>();
}

void TipsWindow::OnInit() {
    try {
        tips = Part<engine::Text>("BackGround/MiddlePanel/Tips");
        title = Part<engine::Text>("BackGround/TitlePanel/TitleText");
        m_ConfirmButton = Part<engine::Button>("BackGround/BottomPanel/ConfirmButton");
        m_ConfirmButtonText = Part<engine::Text>("BackGround/BottomPanel/ConfirmButton/Text");
        m_ConfirmButton->OnClick.Add(this, [this] { OnClose(); });
    } catch (const std::exception& error) {
        ZRLog::Error("Can not find UI component.", error);
    }
}

void TipsWindow::OnShow(const UserData& data) {
    // Undoes the zero scale that OnClose leaves behind; without it, a window confirmed once would
    // stay invisible when shown again.
    GetNode().SetLocalScale({1, 1});
    tips->SetText(TextOf(data));
}

void TipsWindow::OnClose() {
    GetNode().SetLocalScale({0, 0});
    ReturnSelection();
}

}  // namespace platform_sdk
