#pragma once

#include <string>

#include "platform_sdk/types.h"

namespace platform_sdk {

/// Virtual currency was bought.
struct VirtualCurrencyPurchaseInfo {
    int Amount = 0;
    OptionalText GameTradeNo = "";
    OptionalText CurrencyName = "";
    int CurrencyTotal = 0;

    std::string ToJson() const;
};

/// Virtual currency was given as a reward.
struct VirtualCurrencyRewardInfo {
    int Amount = 0;
    OptionalText CurrencyName = "";
    int CurrencyTotal = 0;
    OptionalText Reason = "";
    OptionalText GainChannelType = "";
    OptionalText GameTradeNo = "";

    std::string ToJson() const;
};

/// Virtual currency was spent on an item.
struct VirtualCurrencyConsumeInfo {
    OptionalText ItemName = "";
    int Amount = 0;
    OptionalText CustomParams = "";
    OptionalText CurrencyName = "";
    int CurrencyTotal = 0;
    int ItemNum = 0;
    OptionalText ItemType = "";

    std::string ToJson() const;
};

}  // namespace platform_sdk
