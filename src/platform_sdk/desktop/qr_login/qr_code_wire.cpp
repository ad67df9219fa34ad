#include "platform_sdk/desktop/qr_login/qr_code_wire.h"

#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/http/http_client.h"
#include "platform_sdk/desktop/http/responses.h"
#include "platform_sdk/desktop/windows_api.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {

using base::Json;

HttpRequestParams DeviceParams() {
    HttpRequestParams params;
    params.AddParam("zrAppId", ChannelConfig().GetZrAppId());
    params.AddParam("deviceId", WindowsApi::Instance().GetDeviceId());
    params.AddParam("ts", TimeStamp::UnixSeconds());
    return params;
}

MsgCallBack ToastAndThen(std::function<void()> onFailure) {
    return [onFailure = std::move(onFailure)](const UserData& text) {
        HttpClient::ShowErrorToast(text);
        onFailure();
    };
}

std::optional<Json> DataOf(const std::string& answer, const std::string& refusalLine) {
    const Json json = Json::ParseObject(answer);
    if (json["code"].IfString() != "0") {
        ZRLog::Info(refusalLine + TextOrNone(json["code"]).value_or(""));
        return std::nullopt;
    }
    if (!json["data"].IsObject()) {
        throw base::JsonError("The QR-code service's answer has no data");
    }
    return json["data"];
}

}  // namespace platform_sdk
