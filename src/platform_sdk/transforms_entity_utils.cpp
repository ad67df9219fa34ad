/*
 * Parses a back end's payment answer into a PayResult, tolerating missing keys.
 */
#include "platform_sdk/transforms_entity_utils.h"

#include "platform_sdk/dictionary_utils.h"
#include "platform_sdk/error_code.h"

namespace platform_sdk {

PayResult TransformsEntityUtils::TransJsonToPayResult(std::string_view payResultJson) const {
    const auto json = base::Json::ParseObject(payResultJson);
    const auto has = [&](const char* key) { return DictionaryUtils::DictContainsKey(json, key); };
    // A missing key gives "", as in a default PayResult.
    const auto text = [&](const char* key) { return has(key) ? json[key].ToText() : ""; };
    // An answer without a code counts as OTHER_ERROR: {"msg":"x"} gives that code, Msg "x" and ""
    // for the remaining texts.
    return {.Code = has("code") ? json["code"].ToInt16() : ErrorCode::OTHER_ERROR,
            .Msg = text("msg"),
            .GameTradeNo = text("gameTradeNo"),
            .ZrTradeNo = text("zrTradeNo"),
            .ChannelCode = text("channelCode"),
            .ChannelMsg = text("channelMsg")};
}

}  // namespace platform_sdk
