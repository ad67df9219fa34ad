#include "platform_sdk/desktop/http/auth_service.h"

#include "base/encoding.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/http/http_request_params.h"
#include "platform_sdk/zrsdk.h"

namespace platform_sdk {

std::string AuthService::GetAuthInfo(const OptionalText& token, const OptionalText& uid,
                                     const OptionalText& name, const OptionalText& extData) const {
    return GetAuthInfo(ChannelConfig().GetChannelId(), ChannelConfig().GetZrPlanId(), token, uid,
                       name, extData);
}

std::string AuthService::GetAuthInfo(const std::string& channelId, const std::string& planId,
                                     const OptionalText& token, const OptionalText& uid,
                                     const OptionalText& name, const OptionalText& extData) const {
    return GetAuthInfo(channelId, planId, token, uid, name, ChannelConfig().GetZrAppId(),
                       ChannelConfig().GetZrAppKey(), extData);
}

std::string AuthService::GetAuthInfo(const std::string& channelId, const std::string& planId,
                                     const OptionalText& token, const OptionalText& uid,
                                     const OptionalText& name, const std::string& appId,
                                     const std::string& appKey, const OptionalText& extData) const {
    HttpRequestParams params;
    params.AddParam("zrAppId", appId);
    params.AddParam("channelId", channelId);
    params.AddParam("ts", TimeStamp::Local12Hour());
    params.AddParam("planId", planId);
    params.AddParam("authToken", token);
    params.AddParam("uid", uid);
    params.AddParam("deviceId", ZRSDK::Instance().GetDeviceId());
    params.AddParam("name", name);
    params.AddParam("adChannelId", ChannelConfig().GetCpsChannelId());
    params.AddParam("extData", extData);

    // Here the signature comes last, and is not sorted in.
    base::Json info = params.ToJson();
    info.Set("sign", HttpRequestParams::HmacSha1Sign(params.GetString(), appKey));
    return base::ToBase64(info.Dump());
}

}  // namespace platform_sdk
