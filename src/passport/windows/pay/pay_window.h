#pragma once

#include <set>
#include <string>
#include <vector>

#include "passport/windows/base_view.h"
#include "passport/windows/pay/mobile_pay_code.h"
#include "passport/windows/pay/pay_code_area.h"
#include "passport/windows/pay/pay_controller.h"

namespace passport {

class LoadingWindow;

/// The ways to pay, as the server's configuration names them.
struct PayType {
    static constexpr const char* WECHAT = "wxQrCode";
    static constexpr const char* ALI = "aliQrCode";
    static constexpr const char* MOBILE = "mobileQrCode";
};

/// The window "Pay", whose data is an OrderBean: shows a code for the chosen way to pay, and keeps
/// asking the host whether the order is paid. Nothing else makes a payment succeed.
class PayWindow final : public BaseView, public IPayView {
public:
    static void Describe(engine::TypeInfo<PayWindow>& type);

    void OnShow(const UserData& data) override;
    void OnClose() override;
    void OnFrame() override;

    // The waiting panel covers only the code, so that the player can still choose or leave.
    void ShowLoading() override;
    void HideLoading() override;

    void CreateQrOrderSuccess(const CreateQrCodeOrderResponse& response) override;
    void CreateQrOrderFail(const CreateQrCodeOrderResponse& response) override;
    void ConfirmSandboxOrder() override;
    void RefreshPayUI(const OrderBean& order) override;

    void OnClickRefreshButton() { Choose(PayType::MOBILE); }

private:
    static constexpr int SearchInterval = 3;  // seconds
    static constexpr int SearchLimit = 300;

    void BindControls() override;
    void OfferPayTypes();
    void Choose(const std::string& payType);
    /// Closes the window for good, as far as this order goes.
    void End();

    void SearchOrder();
    void OnOrderPaid(const std::string& tradeNo);
    void OnOrderNotPaid(const std::string& tradeNo);

    engine::Ref<engine::Button> refreshButton;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> accountText;
    engine::Ref<engine::Text> productText;
    engine::Ref<engine::Text> orderText;
    engine::Ref<engine::Node> orderPanel;
    engine::Ref<engine::Text> tipsText;
    engine::Ref<engine::Node> finishButton;
    engine::Ref<engine::Image> payTypeImage;
    engine::Ref<LoadingWindow> waitingPanel;
    PayCodeArea area;

    PayController controller;
    MobilePayCode mobileCode{*this, area};
    std::vector<std::string> payTypeList;
    bool hasEnded = true;

    bool enableSearchOrder = false;
    float m_SearchOrderCdTimer = 0;
    int m_SearchOrderLimitTime = SearchLimit;
    /// Searches overlap when the network is slow, and each order must be paid out only once.
    std::set<std::string> paidOrders;
};

}  // namespace passport
