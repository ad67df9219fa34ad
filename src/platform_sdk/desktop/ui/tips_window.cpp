#include "platform_sdk/desktop/ui/tips_window.h"

#include "engine/scene/type_info.h"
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
        OnClick("BackGround/BottomPanel/ConfirmButton", [this] { OnClose(); });
    } catch (const std::exception& error) {
        ZRLog::Error("Can not find UI component.", error);
    }
}

void TipsWindow::OnShow(const UserData& data) {
    GetNode().SetLocalScale({1, 1});
    tips->SetText(TextOf(data));
}

void TipsWindow::OnClose() {
    GetNode().SetLocalScale({0, 0});
    ReturnSelection();
}

}  // namespace platform_sdk
