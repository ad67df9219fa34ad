#pragma once

#include "passport/windows/base_view.h"
#include "passport/windows/pay/pay_controller.h"

namespace passport {

/// The window "SandboxConfirm", whose data is an OrderBean: lets a tester settle a sandbox order
/// without money. The host hears nothing of it.
class SandBoxConfirmWindow final : public BaseView, public IPayView {
public:
    static void Describe(engine::TypeInfo<SandBoxConfirmWindow>& type);

    void OnShow(const UserData& data) override;
    void OnClickConfirmBtn() { controller.CreateQrCodeCall(bean, "SANDBOX"); }
    void OnClickCancelBtn() { CloseAllUI(); }

    void CreateQrOrderSuccess(const CreateQrCodeOrderResponse& response) override;
    void CreateQrOrderFail(const CreateQrCodeOrderResponse&) override {}
    void ConfirmSandboxOrder() override {}
    void RefreshPayUI(const OrderBean&) override {}

private:
    void BindControls() override { controller = PayController(this); }

    PayController controller;
    OrderBean bean;
};

}  // namespace passport
