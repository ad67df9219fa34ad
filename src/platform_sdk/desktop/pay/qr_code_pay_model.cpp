#include "platform_sdk/desktop/pay/qr_code_pay_model.h"

#include "platform_sdk/desktop/http/http_client.h"
#include "platform_sdk/desktop/http/service_api.h"
#include "platform_sdk/desktop/pay/pay_params.h"
#include "platform_sdk/desktop/qr_login/qr_code_scan_utils.h"
#include "platform_sdk/desktop/qr_login/qr_code_wire.h"
#include "platform_sdk/desktop/ui/lopper.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {

std::string QrCodePayModel::GetOrRefreshQrCodePayUrl(const PayInfo& payInfo) {
    HttpRequestParams params = PayParams(payInfo);
    params.AddParam("zrAppId", ChannelConfig().GetZrAppId());
    params.AddParam("channelId", ChannelConfig().GetChannelId());
    params.AddParam("productQuantity", std::to_string(PayInfo::ProductQuantity));
    params.AddParam("tokenId", QrCodeScanUtils::Instance().LoginToken);
    return params.SignedUrl(ServiceApi::GetOrRefreshPayQrCodeUrl());
}

std::string QrCodePayModel::GetFetchQrCodePayStatusUrl(const std::string& qrCode) {
    HttpRequestParams params = DeviceParams();
    params.AddParam("qrcode", qrCode);
    return params.SignedUrl(ServiceApi::FetchQrCodePayStatusUrl());
}

void QrCodePayModel::GetOrRefreshQrCodePay(const std::optional<PayInfo>& payInfo,
                                           MsgCallBack callback) {
    if (!payInfo) {
        return;
    }
    ZRLog::Info("roleId = " + payInfo->RoleId.value_or(""));
    Lopper::Run(HttpClient::Get(GetOrRefreshQrCodePayUrl(*payInfo), std::move(callback)));
}

void QrCodePayModel::FetchQrCodePayStatus(const std::string& qrCode, MsgCallBack callback,
                                          std::function<void()> onFailure) {
    Lopper::Run(HttpClient::Get(GetFetchQrCodePayStatusUrl(qrCode), std::move(callback),
                                ToastAndThen(std::move(onFailure))));
}

}  // namespace platform_sdk
