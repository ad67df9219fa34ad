/*
 * Carries payment and gift code data between the game and the back ends as plain aggregates. Texts
 * start as "" rather than absent, so a field left alone is an empty text, and null has to be set
 * on purpose.
 */
#pragma once

#include <string>

#include "platform_sdk/types.h"

namespace platform_sdk {

/// A request for a payment.
struct PayInfo {
    OptionalText Uid = "";
    OptionalText ProductId = "";
    OptionalText ProductName = "";
    OptionalText ProductDesc = "";
    int PayAmount = 0;
    OptionalText CurrencyName = "";
    OptionalText RoleId = "";
    OptionalText RoleName = "";
    int RoleLevel = 0;
    int RoleVipLevel = 0;
    OptionalText ServerId = "";
    OptionalText ZoneId = "";
    OptionalText PartyName = "";
    OptionalText ZrTradeNo = "";
    OptionalText GameTradeNo = "";
    OptionalText GameCallBackURL = "";
    OptionalText VirtualCurrencyBalance = "";
    OptionalText CustomInfo = "";
    OptionalText AdditionalParams = "";
    // A constant of the type, not a member: a request cannot change it and an initializer cannot
    // name it.
    static constexpr int ProductQuantity = 1;
    bool IsQrCodePay = false;

    std::string ToJson() const;
};

/// How a payment ended. `Code` is one of ErrorCode's.
struct PayResult {
    // TransJsonToPayResult names these members in a designated initializer, which C++ requires in
    // declaration order, so reorder both together.
    int Code = 0;
    OptionalText Msg = "";
    OptionalText GameTradeNo = "";
    OptionalText ZrTradeNo = "";
    OptionalText ChannelCode = "";
    OptionalText ChannelMsg = "";

    std::string ToJson() const;
};

/// A request to exchange a gift code.
struct GiftCodeInfo {
    OptionalText Uid = "";
    OptionalText RoleId = "";
    OptionalText ZoneId = "";
    OptionalText ServerId = "";
    OptionalText Cdkey = "";
    OptionalText CustomInfo = "";
    OptionalText DispatchUrl = "";

    std::string ToJson() const;
};

}  // namespace platform_sdk
