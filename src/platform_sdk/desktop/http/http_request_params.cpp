#include "platform_sdk/desktop/http/http_request_params.h"

#include "base/clock.h"
#include "base/crypto.h"
#include "base/encoding.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/http/url_utils.h"

namespace platform_sdk {

using engine::The;

std::string TimeStamp::UnixSeconds() {
    return std::to_string(The<base::Clock>().UnixSeconds());
}

std::string TimeStamp::Local12Hour() {
    return base::FormatTime(The<base::Clock>().LocalNow(), "yyyyMMddhhmmss");
}

std::string TimeStamp::Local24Hour() {
    return base::FormatTime(The<base::Clock>().LocalNow(), "yyyyMMddHHmmss");
}

std::string HttpRequestParams::HmacSha1Sign(std::string_view text, std::string_view key) {
    return base::ToHex(base::HmacSha1(key, text));
}

OptionalText HttpRequestParams::BytesToHex(std::string_view bytes, int size, int offset) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    return base::ToHex(bytes.substr(offset, size > 0 ? static_cast<size_t>(size) : bytes.size()));
}

void HttpRequestParams::Sign() {
    AddParam("sign", HmacSha1Sign(GetString(), ChannelConfig().GetZrAppKey()));
}

void HttpRequestParams::AddCommonParam() {
    AddParam("zrAppId", ChannelConfig().GetZrAppId());
    AddParam("channelId", ChannelConfig().GetChannelId());
    AddParam("planId", ChannelConfig().GetZrPlanId());
    AddParam("ts", TimeStamp::Local12Hour());
    Sign();
}

std::string HttpRequestParams::GetRequestBody() {
    AddCommonParam();
    return ToJson().Dump();
}

std::string HttpRequestParams::SignedUrl(std::string_view baseUrl) {
    Sign();
    return HttpUtils::GetUrlString(baseUrl, GetQuery());
}

}  // namespace platform_sdk
