#include "platform_sdk/currency_records.h"

namespace platform_sdk {

using base::Json;

std::string VirtualCurrencyPurchaseInfo::ToJson() const {
    const Json json = Json::Object({
        {"amount", Amount},
        {"gameTradeNo", GameTradeNo},
        {"currencyName", CurrencyName},
        {"currencyTotal", CurrencyTotal},
    });
    return json.Dump();
}

std::string VirtualCurrencyRewardInfo::ToJson() const {
    const Json json = Json::Object({
        {"amount", Amount},
        {"gameTradeNo", GameTradeNo},
        {"currencyName", CurrencyName},
        {"currencyTotal", CurrencyTotal},
        {"reason", Reason},
        {"gainChannelType", GainChannelType},
    });
    return json.Dump();
}

std::string VirtualCurrencyConsumeInfo::ToJson() const {
    const Json json = Json::Object({
        {"itemName", ItemName},
        {"amount", Amount},
        {"customParams", CustomParams},
        {"currencyName", CurrencyName},
        {"currencyTotal", CurrencyTotal},
        {"itemNum", ItemNum},
        {"itemType", ItemType},
    });
    return json.Dump();
}

}  // namespace platform_sdk
