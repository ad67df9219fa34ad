#include "platform_sdk/desktop/http/service_api.h"

#include "platform_sdk/desktop/config/channel_config_manager.h"

namespace platform_sdk {
namespace {

std::string QrCodeUrl(const char* path) {
    return ChannelConfig().Get("ZrQrCodeUrl") + path;
}

}  // namespace

std::string ServiceApi::GetGameConfigUrl() {
    return ChannelConfig().GetZrAuthUrl() + "/getGameConfig?";
}

std::string ServiceApi::GetAccountBehaviorUrl() {
    return ChannelConfig().GetZrAuthUrl() + "/account/behavior/request";
}

std::string ServiceApi::GetExchangeGiftUrl() {
    return ChannelConfig().GetZrActivityUrl() + "/push/gift/exchange";
}

std::string ServiceApi::GetQrCodeAutohLoginUrl() {
    return QrCodeUrl("/account/qrcode/loginByToken");
}

std::string ServiceApi::GetOrRefreshLoginQrCodeUrl() {
    return QrCodeUrl("/account/qrcode/gen");
}

std::string ServiceApi::FetchQrCodeLoginStatusUrl() {
    return QrCodeUrl("/account/qrcode/status");
}

std::string ServiceApi::GetInvalidQrCodeUrl() {
    return QrCodeUrl("/qrcode/invalid");
}

std::string ServiceApi::GetOrRefreshPayQrCodeUrl() {
    return QrCodeUrl("/pay/qrcode/init");
}

std::string ServiceApi::FetchQrCodePayStatusUrl() {
    return QrCodeUrl("/pay/qrcode/status");
}

std::string ServiceApi::SearchOrderStatusUrl() {
    return ChannelConfig().GetZrRechargeUrl() + "/pay/query-order-status/" +
           ChannelConfig().GetZrAppId();
}

}  // namespace platform_sdk
