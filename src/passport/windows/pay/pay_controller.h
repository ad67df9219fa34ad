#pragma once

#include <string>

#include "engine/core/ref.h"
#include "passport/order_bean.h"
#include "passport/windows/i_base_view.h"
#include "passport/wire/base_response.h"

namespace passport {

/// A pay code that the server has drawn for an order.
struct CreateQrCodeOrderResponse : BaseResponse {
    static void JsonFields(auto& self, auto field) {
        BaseResponse::JsonFields(self, field);
        field("qrCode", self.qrCode);
        field("orderId", self.orderId);
        field("tradeNo", self.tradeNo);
        field("sandbox", self.sandbox);
    }

    std::string qrCode;  // a picture file in Base64
    std::string orderId;
    std::string tradeNo;
    bool sandbox = false;
};

/// What a PayController reports to.
class IPayView : public virtual IBaseView {
public:
    virtual void CreateQrOrderSuccess(const CreateQrCodeOrderResponse& response) = 0;
    virtual void CreateQrOrderFail(const CreateQrCodeOrderResponse& response) = 0;
    virtual void ConfirmSandboxOrder() = 0;
    virtual void RefreshPayUI(const OrderBean& order) = 0;

protected:
    ~IPayView() = default;
};

/// Holds a window's order, and asks the server for its pay codes. It must be a member of its view.
class PayController {
public:
    PayController() = default;
    explicit PayController(engine::Ref<IPayView> view) : view(view) {}

    OrderBean& Order() { return order; }
    void SetOrder(OrderBean value);

    /// Only the answer to the latest call reaches the view.
    void CreateQrCodeCall(const OrderBean& orderBean, const std::string& confirmPayType = "");
    /// For when the view has no more use for the code that is on its way.
    void Abandon() { ++latestCall; }

private:
    void CreateQrCodeCallbackProcess(const std::string& answer) const;

    engine::Ref<IPayView> view;
    OrderBean order;
    int latestCall = 0;
};

}  // namespace passport
