#include "platform_sdk/desktop/qr_login/qr_code_login_model.h"

#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/http/http_client.h"
#include "platform_sdk/desktop/http/http_request_params.h"
#include "platform_sdk/desktop/http/service_api.h"
#include "platform_sdk/desktop/qr_login/qr_code_wire.h"
#include "platform_sdk/desktop/ui/lopper.h"

namespace platform_sdk {

void QrCodeLoginModel::GetOrRefreshLoginQrCode(MsgCallBack callback) {
    const std::string url = DeviceParams().SignedUrl(ServiceApi::GetOrRefreshLoginQrCodeUrl());
    Lopper::Run(HttpClient::Get(url, std::move(callback)));
}

void QrCodeLoginModel::FetchQrCodeLoginStatus(const std::string& qrCode,
                                              const std::string& currentStatus,
                                              MsgCallBack callback,
                                              std::function<void()> onFailure) {
    HttpRequestParams params = DeviceParams();
    params.AddParam("qrcode", qrCode);
    params.AddParam("previousStatus", currentStatus);
    Lopper::Run(HttpClient::Get(params.SignedUrl(ServiceApi::FetchQrCodeLoginStatusUrl()),
                                std::move(callback), ToastAndThen(std::move(onFailure))));
}

void QrCodeLoginModel::InvalidQrCode(const OptionalText& currentQrCode, MsgCallBack callback) {
    HttpRequestParams params;
    params.AddParam("zrAppId", ChannelConfig().GetZrAppId());
    params.AddParam("qrcode", currentQrCode);
    Lopper::Run(
        HttpClient::Get(params.SignedUrl(ServiceApi::GetInvalidQrCodeUrl()), std::move(callback)));
}

void QrCodeAutoLoginModel::AutoLoginByToken(const std::string& token, MsgCallBack callback,
                                            MsgCallBack netWorkErrorCallback) {
    HttpRequestParams params = DeviceParams();
    params.AddParam("token", token);
    Lopper::Run(HttpClient::Get(params.SignedUrl(ServiceApi::GetQrCodeAutohLoginUrl()),
                                std::move(callback), std::move(netWorkErrorCallback)));
}

}  // namespace platform_sdk
