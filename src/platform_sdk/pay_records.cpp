#include "platform_sdk/pay_records.h"

namespace platform_sdk {

using base::Json;

std::string PayInfo::ToJson() const {
    const Json json = Json::Object({
        {"uid", Uid},
        {"productId", ProductId},
        {"productName", ProductName},
        {"productDesc", ProductDesc},
        {"payAmount", PayAmount},
        {"currencyName", CurrencyName},
        {"roleId", RoleId},
        {"roleName", RoleName},
        {"roleLevel", RoleLevel},
        {"roleVipLevel", RoleVipLevel},
        {"serverId", ServerId},
        {"zoneId", ZoneId},
        {"partyName", PartyName},
        {"virtualCurrencyBalance", VirtualCurrencyBalance},
        {"customInfo", CustomInfo},
        {"gameTradeNo", GameTradeNo},
        {"gameCallbackUrl", GameCallBackURL},
        {"productQuantity", ProductQuantity},
        {"additionalParams", AdditionalParams},
    });
    return json.Dump();
}

std::string PayResult::ToJson() const {
    const Json json = Json::Object({
        {"code", std::to_string(Code)},
        {"msg", Msg},
        {"gameTradeNo", GameTradeNo},
        {"zrTradeNo", ZrTradeNo},
        {"channelCode", ChannelCode},
        {"channelMsg", ChannelMsg},
    });
    return json.Dump();
}

std::string GiftCodeInfo::ToJson() const {
    const Json json = Json::Object({
        {"uid", Uid},
        {"roleId", RoleId},
        {"zoneId", ZoneId},
        {"serverId", ServerId},
        {"cdkey", Cdkey},
        {"customInfo", CustomInfo},
        {"dispatchUrl", DispatchUrl},
    });
    return json.Dump();
}

}  // namespace platform_sdk
