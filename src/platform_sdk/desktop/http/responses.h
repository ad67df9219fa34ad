#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json_mapper.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

/// What every answer of the platform services begins with.
struct BaseResponse {
    static constexpr int SUCCESS_CODE = 0;

    bool IsSuccess() const { return code == SUCCESS_CODE; }

    static void JsonFields(auto& self, auto field) {
        field("code", self.code);
        field("msg", self.msg);
    }

    int code = SUCCESS_CODE;
    OptionalText msg;
};

/// Throws base::JsonError, also for an answer without a code: that would read as a success.
template <typename Response = BaseResponse>
Response ParseResponse(std::string_view text) {
    const base::Json json = base::Json::ParseObject(text);
    if (json["code"].IsNull()) {
        throw base::JsonError("The answer has no code");
    }
    Response response;
    base::FromJson(json, response);
    return response;
}

/// The text of a value; none for null, which is also what a missing key reads as.
inline OptionalText TextOrNone(const base::Json& value) {
    return value.IsNull() ? OptionalText() : value.ToText();
}

/// An order, as the platform has created it.
struct CreateOrderResponseData {
    static void JsonFields(auto& self, auto field) {
        field("channelAppId", self.ChannelAppId);
        field("zrAppId", self.ZrAppId);
        field("channelId", self.ChannelId);
        field("uid", self.Uid);
        field("tradeNo", self.TradeNo);
        field("channelTradeNo", self.ChannelTradeNo);
        field("prepayId", self.PrepayId);
        field("nonceStr", self.NonceStr);
        field("customInfo", self.CustomInfo);
        field("gameTradeNo", self.GameTradeNo);
        field("tokenUrl", self.TokenUrl);
        field("submitTime", self.SubmitTime);
        field("sign", self.Sign);
        field("planId", self.PlanId);
    }

    std::string ChannelAppId;
    std::string ZrAppId;
    std::string ChannelId;
    std::string Uid;
    std::string TradeNo;  // the platform's
    std::string ChannelTradeNo;
    std::string PrepayId;
    std::string NonceStr;
    std::string CustomInfo;
    std::string GameTradeNo;
    std::string TokenUrl;
    std::string SubmitTime;
    std::string Sign;
    std::string PlanId;
};

/// The answer to the creation of an order. Unlike the others, its code is a text.
struct CreateOrderResponse {
    static constexpr const char* CODE_SUCCESS = "0";

    OptionalText GetTradeNo() const { return Data ? OptionalText(Data->TradeNo) : std::nullopt; }

    std::string Code;
    std::string Msg;
    std::optional<CreateOrderResponseData> Data;
};

}  // namespace platform_sdk
