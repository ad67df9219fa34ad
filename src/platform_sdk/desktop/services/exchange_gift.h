#pragma once

#include "platform_sdk/common/msg_process.h"
#include "platform_sdk/pay_records.h"

namespace platform_sdk {

/// Sends the request that redeems a gift code.
struct ExchangeGiftModel {
    static void ExchangeGiftCode(const GiftCodeInfo& giftCodeInfo, MsgCallBack callback,
                                 MsgCallBack netWorkErrorCallback);
};

/// Redeems one, and relays the outcome to the game.
struct ExChangeGiftPresenter {
    static void ExchangeGiftCode(const GiftCodeInfo& giftCodeInfo);
};

}  // namespace platform_sdk
