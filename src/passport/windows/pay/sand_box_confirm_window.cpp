/*
 * Keeps the order it is shown with and, when confirmed, sends it to the server again with the pay
 * type "SANDBOX". Success shows a tip and closes all windows; a failure leaves this one open.
 */
#include "passport/windows/pay/sand_box_confirm_window.h"

#include "engine/scene/type_info.h"

namespace passport {

REGISTER_COMPONENT(SandBoxConfirmWindow);

void SandBoxConfirmWindow::Describe(engine::TypeInfo<SandBoxConfirmWindow>& type) {
    type.Base<BaseView>();
    type.Operation("OnClickConfirmBtn", &SandBoxConfirmWindow::OnClickConfirmBtn);
    type.Operation("OnClickCancelBtn", &SandBoxConfirmWindow::OnClickCancelBtn);
}

void SandBoxConfirmWindow::OnShow(const UserData& data) {
    // Data of another type leaves the order from before in place.
    if (const auto* order = std::any_cast<OrderBean>(&data)) {
        bean = *order;
    }
}

void SandBoxConfirmWindow::CreateQrOrderSuccess(const CreateQrCodeOrderResponse&) {
    ShowTip("支付成功");
    CloseAllUI();
}

}  // namespace passport
