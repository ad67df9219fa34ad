/*
 * Runs one payment from order to result. OnShow stores the order and picks a way to pay; Choose
 * then gets a code either from the server through the controller or from the host through
 * mobileCode, and stops the other source. Once searching is enabled, OnFrame asks the host every
 * few seconds about the order, and the answers close the window or report a failure. End marks the
 * order as finished before closing, while OnClose also runs for a mere close and only silences
 * what is still under way.
 */
#include "passport/windows/pay/pay_window.h"
#include "passport/shown_name.h"

#include <algorithm>
#include <array>

#include "base/settings_store.h"
#include "engine/render/sprite.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "passport/setting_keys.h"
#include "passport/vantorel_account_data.h"
#include "passport/vt_config.h"
#include "passport/vt_game_sdk.h"
#include "passport/vt_reporter.h"
#include "passport/windows/common_panels.h"
#include "passport/wire/base_request_url.h"
#include "platform_sdk/zr_log.h"

namespace passport {
namespace {

using engine::EscapeMarkup;
using engine::Image;
using engine::Text;
using engine::The;

/// All that differs between the ways to pay.
struct Way {
    // The control name has to match the nodes of the window: "AliPay" gives the button
    // ".../PayTypePanel/AliPayButton", and LabelPath adds "/AliPayText" to it.
    std::string ButtonPath() const {
        return std::string("BackGround/BottomPanel/PayTypePanel/") + control + "Button";
    }
    std::string LabelPath() const { return ButtonPath() + "/" + control + "Text"; }

    const char* payType;
    const char* control;
    const char* app;
    const char* logo;
    /// Of a code that the passport's server draws.
    std::optional<BaseRequestUrl::PayChannel> channel;
};

// The order here is the order of the buttons from left to right, and the first row is also the
// fallback of WayOf. A row without a channel gets its code through MobilePayCode.
constexpr std::array Ways{
    Way{PayType::WECHAT, "WeChat", "微信App", "Sprites/vt_img_wechat", BaseRequestUrl::PAY_WX},
    Way{PayType::ALI, "AliPay", "支付宝App", "Sprites/vt_img_alipay", BaseRequestUrl::PAY_ZFB},
    Way{PayType::MOBILE, "MobileGame", "手游app", "Sprites/vt_img_brisel", std::nullopt},
};

/// From the middle of one way's button to the next.
constexpr float ButtonPitch = 204;

/// The first way stands in for an unknown one.
const Way& WayOf(const std::string& payType) {
    // Compares the characters and not the pointers, since payType is a std::string. The reference
    // returned points into Ways, which Choose relies on.
    const auto way = std::ranges::find(Ways, payType, &Way::payType);
    return way == Ways.end() ? Ways.front() : *way;
}

}  // namespace

REGISTER_COMPONENT(PayWindow);

void PayWindow::Describe(engine::TypeInfo<PayWindow>& type) {
    type.Base<BaseView>();
    // BindControls copies this ref into area instead of looking the button up by path, so it must
    // be filled in by then.
    type.Field("refreshButton", &PayWindow::refreshButton);
    type.Operation("OnClickRefreshButton", &PayWindow::OnClickRefreshButton);
}

void PayWindow::BindControls() {
    // Until here the controller has no view, so this must precede any order or call.
    controller = PayController(this);

    // The buttons first, so that the player can leave a window that lacks something else.
    OnClick("BackGround/TitlePanel/CloseButton", [this] {
        // Ends first: if the host shows a new order from within the callback, a later End would
        // mark that one as ended.
        End();
        TellHost(&IVTCallback::OnPayCancel);
    });
    // Closes and then asks one last time. With searching switched off by OnClose, a "not paid" now
    // counts as a failure, while a "paid" still reports success.
    OnClick("BackGround/MiddlePanel/Button", [this] {
        End();
        SearchOrder();
    });
    for (const Way& way : Ways) {
        // Holding way by reference is fine, as Ways lives as long as the program.
        OnClick(way.ButtonPath(), [this, &way] { Choose(way.payType); });
    }

    accountText = Part<Text>("BackGround/TopPanel/AccountText");
    productText = Part<Text>("BackGround/TopPanel/ProductText");
    priceText = Part<Text>("BackGround/MiddlePanel/PriceText");
    orderPanel = PartNode("BackGround/MiddlePanel/OrderPanel");
    orderText = Part<Text>("BackGround/MiddlePanel/OrderPanel/OrderText");
    tipsText = Part<Text>("BackGround/MiddlePanel/TipsText");
    finishButton = PartNode("BackGround/MiddlePanel/Button");

    const std::string panel = "BackGround/MiddlePanel/QrCodePanel/";
    waitingPanel = Part<LoadingWindow>(panel + "VTWaitForNetPanel");
    payTypeImage = Part<Image>(panel + "PayTypeImage");
    // Assigned in place, because mobileCode has held a reference to this member since the window
    // was constructed.
    area = {.code = Part<Image>(panel + "ScanImage"),
            .scanTip = Part<engine::CanvasGroup>(panel + "ScanTipPanel"),
            .scanTipImage = Part<Image>(panel + "ScanTipPanel/ScanTipImage"),
            .scanTipText = Part<Text>(panel + "ScanTipPanel/ScanTipText"),
            .refreshButton = refreshButton};
}

void PayWindow::OnShow(const UserData& data) {
    // The cast gives null for data of another type. A window that has not ended then goes on with
    // the order it already holds, and starts its search time and its code afresh.
    if (const auto* order = std::any_cast<OrderBean>(&data)) {
        hasEnded = false;
        controller.SetOrder(*order);
    } else if (hasEnded) {
        // An order that replaced another has left this window on the stack twice.
        CloseUI();
        return;
    }
    finishButton->SetActive(false);
    m_SearchOrderLimitTime = SearchLimit;
    accountText->SetText("账号：<color=#080404>" +
                         EscapeMarkup(ShownName(VantorelAccountData::Instance().passportId)) +
                         "</color>");
    area.HideScanTip();
    area.DisableRefresh();
    OfferPayTypes();

    if (const auto last = The<base::SettingsStore>().Find(setting_keys::lastPayType)) {
        Choose(*last);
    } else if (!payTypeList.empty()) {
        Choose(payTypeList.front());
    } else {
        ShowTip("暂无可用的支付方式");
        End();
        TellHost(&IVTCallback::OnPayFail);
    }
}

void PayWindow::OnClose() {
    // Answers that are dropped from here on no longer reach HideLoading, so the waiting panel is
    // hidden below by hand.
    controller.Abandon();
    mobileCode.Stop();
    enableSearchOrder = false;
    HideLoading();
}

void PayWindow::End() {
    // Set before closing, since OnShow reads it if closing uncovers this window's second entry on
    // the stack.
    hasEnded = true;
    CloseUI();
}

void PayWindow::RefreshPayUI(const OrderBean& order) {
    // The label reads markup, so text from the order is escaped lest a "<" in it be taken for a
    // tag.
    priceText->SetText("支付金额：<color=#ed5b5b>¥ <size=28>" + EscapeMarkup(order.Price) +
                       "</size></color>");
    productText->SetText("商品：<color=#080404>" + EscapeMarkup(order.ProductName) + "</color>");
}

void PayWindow::OfferPayTypes() {
    payTypeList.clear();
    for (const Way& way : Ways) {
        const bool isOffered = std::ranges::count(VTConfig::Instance().payType, way.payType) > 0;
        PartNode(way.ButtonPath())->SetActive(isOffered);
        if (isOffered) {
            payTypeList.emplace_back(way.payType);
        }
    }
    // With a single way there is nothing to choose.
    PartNode("BackGround/BottomPanel")->SetActive(payTypeList.size() > 1);

    // Centres the row on 0. Three ways give -204, 0 and 204; two give -102 and 102.
    float x = -ButtonPitch * (static_cast<float>(payTypeList.size()) - 1) / 2;
    for (const std::string& payType : payTypeList) {
        PartNode(WayOf(payType).ButtonPath())->SetLocalPosition({x, 0});
        x += ButtonPitch;
    }
}

void PayWindow::Choose(const std::string& payType) {
    const Way& chosen = WayOf(payType);
    // Stores the name of the way found, not the argument, so an unknown name is not kept.
    The<base::SettingsStore>().Set(setting_keys::lastPayType, chosen.payType);
    tipsText->SetText(std::string("请使用<color=#ed5b5b> ") + chosen.app + " </color>扫码充值");
    payTypeImage->SetSprite(The<engine::Resources>().Load<engine::Sprite>(chosen.logo));
    for (const Way& way : Ways) {
        // Compares addresses, which works only because chosen is a reference into Ways and not a
        // copy.
        const float alpha = &way == &chosen ? 1 : 0.6f;
        Part<Image>(way.ButtonPath())->SetAlpha(alpha);
        Part<Text>(way.LabelPath())->SetAlpha(alpha);
    }

    // The code of another way or order must not be scanned meanwhile, nor come in late.
    area.ClearCode();
    orderPanel->SetActive(false);
    if (chosen.channel) {
        mobileCode.Stop();
        area.DisableRefresh();
        area.HideScanTip();
        // Written into the stored order, so ConfirmSandboxOrder hands on the channel as well.
        controller.Order().ChannelId = BaseRequestUrl::GetPayChannel(*chosen.channel).value();
        controller.CreateQrCodeCall(controller.Order());
    } else {
        controller.Abandon();
        mobileCode.Request();
        enableSearchOrder = true;
    }
}

void PayWindow::ShowLoading() {
    waitingPanel->ShowInPlace();
}

void PayWindow::HideLoading() {
    waitingPanel->HideInPlace();
}

void PayWindow::CreateQrOrderSuccess(const CreateQrCodeOrderResponse& response) {
    area.ShowPicture(response.qrCode);
    orderPanel->SetActive(true);
    orderText->SetText("订单编号:" + response.orderId);
    // For a code from the server, the search starts only once there is something to scan.
    enableSearchOrder = true;
}

void PayWindow::CreateQrOrderFail(const CreateQrCodeOrderResponse&) {
    ShowTip("订单创建失败");
    TellHost(&IVTCallback::OnPayFail);
    VTReporter::Instance().ReportVtPayMessage("vtPayResult", VTReporter::RESULT_FAILURE);
}

void PayWindow::ConfirmSandboxOrder() {
    Windows().ShowUI("SandboxConfirm", controller.Order());
}

void PayWindow::OnFrame() {
    if (!enableSearchOrder) {
        return;
    }
    // Real time, since a payment may well be made while the game is paused.
    m_SearchOrderCdTimer += The<engine::Time>().RealDelta();
    // The time counts only while searching is enabled. What exceeds the interval is dropped with
    // the reset below, so searches lie at least 3 seconds apart.
    if (m_SearchOrderCdTimer < SearchInterval) {
        return;
    }
    m_SearchOrderCdTimer = 0;
    // Takes off 3 per search: from 300 the hundredth search reaches 0, which ends the polling and
    // shows the button for a search by hand.
    m_SearchOrderLimitTime -= SearchInterval;
    SearchOrder();
    if (m_SearchOrderLimitTime <= 0) {
        enableSearchOrder = false;
        finishButton->SetActive(true);
    }
}

void PayWindow::SearchOrder() {
    // The answer may come when the window shows another order. The number is therefore copied, and
    // tells the handlers which order was asked about.
    const engine::Ref<PayWindow> self(this);
    const std::string tradeNo = controller.Order().GameTradNo;
    TellHost(
        &IVTCallback::SearchZROrderStatus, tradeNo, [self, tradeNo] { self->OnOrderPaid(tradeNo); },
        [self, tradeNo] { self->OnOrderNotPaid(tradeNo); });
}

void PayWindow::OnOrderPaid(const std::string& tradeNo) {
    platform_sdk::ZRLog::Info("用户支付成功");
    // A late answer about an earlier order must not close the window on the present one, and after
    // End there is nothing left to close.
    if (!hasEnded && tradeNo == controller.Order().GameTradNo) {
        End();
    }
    // insert tells whether the number is new. If two searches for one order both answer "paid",
    // the second finds it in the set and the host is not told again.
    if (paidOrders.insert(tradeNo).second) {
        TellHost(&IVTCallback::OnPaySuccess);
    }
}

void PayWindow::OnOrderNotPaid(const std::string& tradeNo) {
    platform_sdk::ZRLog::Info("用户尚未支付成功");
    // While the polling runs, "not paid" only means not yet. A late "not paid" that follows a
    // "paid" is ignored too.
    if (!enableSearchOrder && !paidOrders.contains(tradeNo)) {
        TellHost(&IVTCallback::OnPayFail);
    }
}

}  // namespace passport
