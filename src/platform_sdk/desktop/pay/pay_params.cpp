#include "platform_sdk/desktop/pay/pay_params.h"

#include "base/device_facts.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/windows_api.h"

namespace platform_sdk {

HttpRequestParams PayParams(const PayInfo& payInfo) {
    HttpRequestParams params;
    params.AddParam("uid", payInfo.Uid);
    params.AddParam("zoneId", payInfo.ZoneId);
    params.AddParam("serverId", payInfo.ServerId);
    params.AddParam("roleId", payInfo.RoleId);
    params.AddParam("roleName", payInfo.RoleName);
    params.AddParam("roleLevel", std::to_string(payInfo.RoleLevel));
    params.AddParam("roleVipLevel", std::to_string(payInfo.RoleVipLevel));

    params.AddParam("currencyName", payInfo.CurrencyName);
    params.AddParam("productId", payInfo.ProductId);
    params.AddParam("productName", payInfo.ProductName);
    params.AddParam("productDesc", payInfo.ProductDesc);
    params.AddParam("paidAmount", std::to_string(payInfo.PayAmount));
    params.AddParam("customInfo", payInfo.CustomInfo);
    params.AddParam("gameTradeNo", payInfo.GameTradeNo);
    params.AddParam("gameCallbackUrl", payInfo.GameCallBackURL);

    const base::DeviceFacts& device = engine::The<base::DeviceFacts>();
    params.AddParam("ts", TimeStamp::Local12Hour());
    params.AddParam("buildNumber", ChannelConfig().Get("ZrBuildNumber"));
    params.AddParam("deviceId", WindowsApi::Instance().GetDeviceId());
    params.AddParam("deviceBrand", device.operatingSystem);
    params.AddParam("deviceModel", device.model);
    return params;
}

}  // namespace platform_sdk
