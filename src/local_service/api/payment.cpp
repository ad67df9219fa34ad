// The platform's orders and pay codes, and the passport's pay codes for those orders.

#include "base/encoding.h"
#include "base/text.h"
#include "local_service/api/protocol.h"
#include "local_service/pictures.h"

namespace local_service {
namespace {

using base::Json;

constexpr int SmallestPicture = 100;
constexpr int LargestPicture = 1000;

int Amount(const Request& request) {
    const std::optional<int> cents = base::ParseInt(request.Param("paidAmount"));
    if (!cents || *cents < 0) {
        throw Refusal{Fault::Parameter, "支付金额有误"};
    }
    return *cents;
}

Order& OrderOf(State& state, std::string_view tradeNo) {
    Order* order = state.orders.Find([&](const Order& known) { return known.tradeNo == tradeNo; });
    if (order == nullptr) {
        throw Refusal{Fault::NoOrder, "订单不存在"};
    }
    return *order;
}

Json CreateOrder(State& state, const Request& request) {
    const Order& order =
        state.orders.Add({RandomText(16, Digits), request.Param("gameTradeNo"), Amount(request)});
    Json data =
        Json::Object({{"tradeNo", order.tradeNo},
                      {"submitTime", base::FormatTime(state.clock.LocalNow(), "yyyyMMddHHmmss")}});
    for (const char* echoed :
         {"channelAppId", "zrAppId", "channelId", "planId", "uid", "customInfo", "gameTradeNo"}) {
        data.Set(echoed, request.Param(echoed));
    }
    // The client insists on these keys, which only an outside payment service would fill.
    for (const char* unused : {"channelTradeNo", "prepayId", "nonceStr", "tokenUrl", "sign"}) {
        data.Set(unused, "");
    }
    return data;
}

Json OrderStatus(State& state, const Request& request) {
    const Order& order = OrderOf(state, request.Param("tradeNo"));
    return Json::Object({{"status", order.paid ? 1 : 0},
                         {"gameTradeNo", order.gameTradeNo},
                         {"tradeNo", order.tradeNo},
                         {"zrAppId", request.Param("zrAppId")},
                         {"channelId", request.Param("channelId")}});
}

Json NewPayCode(State& state, const Request& request) {
    return Json::Object(
        {{"qrcode", state.phone.NewCode(Phone::Purpose::Pay)}, {"paidAmount", Amount(request)}});
}

Json PayCodeStatus(State& state, const Request& request) {
    const ScanStatus status = state.phone.Poll(Phone::Purpose::Pay, Required(request, "qrcode"));
    return Json::Object({{"status", NumberText(status)}});
}

Json NewPayPicture(State& state, const Request& request) {
    Order& order = OrderOf(state, request.Param("ext"));
    const std::int64_t wholeUnits = (std::int64_t{order.cents} + 99) / 100;
    if (request.Param("price") != std::to_string(wholeUnits)) {
        throw Refusal{Fault::Parameter, "支付金额与订单不符"};
    }
    if (state.sandboxPayments) {
        if (request.Param("confirmPayType") != "SANDBOX") {
            throw Refusal{Fault::SandboxOrder, "这是沙箱订单，请确认"};
        }
        order.paid = true;
    }
    const int size = std::clamp(base::ParseInt(request.Param("width")).value_or(0), SmallestPicture,
                                LargestPicture);
    const std::string picture = QrCodePicture(state.url + "/pay/order/" + order.tradeNo, size);
    return Json::Object({{"qrCode", base::ToBase64(picture)},
                         {"orderId", order.tradeNo},
                         {"tradeNo", order.tradeNo},
                         {"sandbox", state.sandboxPayments}});
}

}  // namespace

void AddPayment(Router& router) {
    router.Get("/pay/create-order", Platform(CreateOrder, CodeAs::Text));
    router.Get("/pay/query-order-status", Platform(OrderStatus));
    router.Get("/pay/qrcode/init", Platform(NewPayCode, CodeAs::Text));
    router.Get("/pay/qrcode/status", Platform(PayCodeStatus, CodeAs::Text));
    router.Get("/v3/createQrCode", Passport("createQrCode", NewPayPicture));
}

}  // namespace local_service
