#include "platform_sdk/desktop/pay/order_service.h"

#include <fmt/format.h>

#include "base/clock.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/http/http_client.h"
#include "platform_sdk/desktop/http/responses.h"
#include "platform_sdk/desktop/pay/pay_params.h"
#include "platform_sdk/desktop/ui/lopper.h"
#include "platform_sdk/desktop/windows_callback_wrapper.h"
#include "platform_sdk/error_code.h"

namespace platform_sdk {
namespace {

using base::Json;

void Fail(const PayInfo& payInfo, int code, const std::string& msg,
          const OptionalText& gameTradeNo = "") {
    WindowsCallbackWrapper::Instance().OnPayFail(
        payInfo, {.Code = code, .Msg = msg, .GameTradeNo = gameTradeNo});
}

/// Every key must be there, as a string or null.
CreateOrderResponseData ReadOrder(const Json& data) {
    CreateOrderResponseData order;
    CreateOrderResponseData::JsonFields(order, [&data](std::string_view key, std::string& field) {
        const Json& value = data.At(key);
        field = value.IsNull() ? "" : value.AsString();
    });
    return order;
}

/// A refusal has no data. Throws for an answer that cannot be read.
CreateOrderResponse ReadAnswer(const std::string& answer) {
    const Json json = Json::ParseObject(answer);
    CreateOrderResponse response;
    response.Code = std::to_string(Json(json.At("code").AsString()).ToInt32());
    response.Msg = TextOrNone(json.At("msg")).value_or("");
    if (response.Code == CreateOrderResponse::CODE_SUCCESS) {
        response.Data = ReadOrder(json.At("data"));
    }
    return response;
}

void TakeAnswer(const PayInfo& payInfo, const std::string& answer,
                const OrderService::OnOrderCreatedSuccessCallback& callback) {
    CreateOrderResponse response;
    try {
        response = ReadAnswer(answer);
    } catch (const std::exception& error) {
        Fail(payInfo, ErrorCode::PAY_FAILED_CREATE_ORDER_FAILED, error.what(), payInfo.GameTradeNo);
        return;
    }
    if (response.Data) {
        callback(payInfo, response);
    } else {
        Fail(payInfo, std::stoi(response.Code), response.Msg);
    }
}

void Send(const std::string& url, const PayInfo& payInfo,
          OrderService::OnOrderCreatedSuccessCallback callback) {
    const auto onAnswer = [payInfo, callback = std::move(callback)](const UserData& answer) {
        TakeAnswer(payInfo, TextOf(answer), callback);
    };
    const auto onNetworkError = [payInfo](const UserData&) {
        Fail(payInfo, ErrorCode::PAY_FAILED_CREATE_ORDER_FAILED, ErrorCode::MSG_NET_ERROR,
             payInfo.GameTradeNo);
    };
    Lopper::Run(HttpClient::Get(url, onAnswer, onNetworkError));
}

}  // namespace

void OrderService::CreateOrder(const OptionalText& channelAppId, const PayInfo& payInfo,
                               OnOrderCreatedSuccessCallback callback,
                               const OptionalText& zrCustomInfo) {
    CreateOrder(ChannelConfig().GetChannelId(), ChannelConfig().GetZrPlanId(), channelAppId,
                payInfo, std::move(callback), zrCustomInfo);
}

void OrderService::CreateOrder(const std::string& channelId, const std::string& planId,
                               const OptionalText& channelAppId, const PayInfo& payInfo,
                               OnOrderCreatedSuccessCallback callback,
                               const OptionalText& zrCustomInfo) {
    CreateOrder(channelId, planId, channelAppId, ChannelConfig().GetZrAppId(),
                ChannelConfig().GetZrAppKey(), payInfo, std::move(callback), zrCustomInfo);
}

void OrderService::CreateOrder(const std::string& channelId, const std::string& planId,
                               const OptionalText& channelAppId, const std::string& appId,
                               const std::string& appKey, const PayInfo& payInfo,
                               OnOrderCreatedSuccessCallback callback,
                               const OptionalText& zrCustomInfo) {
    const std::int64_t now = engine::The<base::Clock>().UnixMilliseconds();
    if (IS_PAYING && now - lastTime <= PAY_MIN_DURATION_SECONDS * 1000) {
        Fail(payInfo, ErrorCode::PAY_FAILED_REPEAT,
             "[ZR]pay fail repeat." + payInfo.GameTradeNo.value_or(""));
        return;
    }
    lastTime = now;
    IS_PAYING = true;

    try {
        HttpRequestParams params = PayParams(payInfo);
        params.AddParam("type", "create-order");
        params.AddParam("channelAppId", channelAppId);
        params.AddParam("zrAppId", appId);
        params.AddParam("channelId", channelId);
        params.AddParam("planId", planId);
        params.AddParam("adChannelId", ChannelConfig().GetCpsChannelId());
        params.AddParam("zrCustomInfo", zrCustomInfo);
        params.AddParam("sign", HttpRequestParams::HmacSha1Sign(params.GetString(), appKey));
        Send(fmt::format("{0}/pay/create-order/{1}/{2}?{3}", ChannelConfig().GetZrRechargeUrl(),
                         channelId, ChannelConfig().GetZrAppId(), params.GetQuery()),
             payInfo, std::move(callback));
    } catch (const std::exception& error) {
        Fail(payInfo, ErrorCode::PAY_FAILED_CREATE_ORDER_FAILED,
             std::string("[ZR]pay fail ") + error.what());
    }
}

}  // namespace platform_sdk
