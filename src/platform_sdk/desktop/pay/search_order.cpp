#include "platform_sdk/desktop/pay/search_order.h"

#include "platform_sdk/common/redaction.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/http/http_client.h"
#include "platform_sdk/desktop/http/responses.h"
#include "platform_sdk/desktop/http/service_api.h"
#include "platform_sdk/desktop/qr_login/qr_code_wire.h"
#include "platform_sdk/desktop/ui/lopper.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {
namespace {

struct SearchOrderStatusData {
    static void JsonFields(auto& self, auto field) {
        field("status", self.status);
        field("gameTradeNo", self.gameTradeNo);
        field("tradeNo", self.tradeNo);
        field("zrAppId", self.zrAppId);
        field("channelId", self.channelId);
    }

    int status = 0;
    std::string gameTradeNo;
    std::string tradeNo;
    std::string zrAppId;
    std::string channelId;
};

struct SearchOrderStatusResponse : BaseResponse {
    static void JsonFields(auto& self, auto field) {
        BaseResponse::JsonFields(self, field);
        field("data", self.data);
    }

    SearchOrderStatusData data;
};

/// Nothing for an answer that cannot be read.
std::optional<bool> IsPaid(const std::string& answer) {
    try {
        const auto response = ParseResponse<SearchOrderStatusResponse>(answer);
        return response.IsSuccess() &&
               (response.data.status == SearchOrderPresenter::STATUS_NOTIFY_SUCCESS ||
                response.data.status == SearchOrderPresenter::STATUS_BOOKED);
    } catch (const base::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

void SearchOrderModel::SearchOrderStatus(const std::string& zrTradeNo, MsgCallBack callback) {
    HttpRequestParams params = DeviceParams();
    params.AddParam("type", "query-order-status");
    params.AddParam("planId", ChannelConfig().GetZrPlanId());
    params.AddParam("channelId", ChannelConfig().GetChannelId());
    params.AddParam("tradeNo", zrTradeNo);
    Lopper::Run(
        HttpClient::Get(params.SignedUrl(ServiceApi::SearchOrderStatusUrl()), std::move(callback),
                        [](const UserData&) { ZRLog::Info("SearchOrderStatus network error"); }));
}

void SearchOrderPresenter::SearchOrder(const std::string& zrTradeNo, OrderStatusIsSuccess onSuccess,
                                       OrderStatusIsFail onFail) {
    SearchOrderModel::SearchOrderStatus(zrTradeNo, [onSuccess, onFail](const UserData& answer) {
        ZRLog::Info("SearchOrderStatus resultJson = " + Redacted(TextOf(answer)));
        if (const std::optional<bool> isPaid = IsPaid(TextOf(answer))) {
            (*isPaid ? onSuccess : onFail)();
        }
    });
}

}  // namespace platform_sdk
