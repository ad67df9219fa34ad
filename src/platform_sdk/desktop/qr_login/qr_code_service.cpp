#include "platform_sdk/desktop/qr_login/qr_code_service.h"

#include "base/encoding.h"
#include "platform_sdk/desktop/config/game_config_manager.h"
#include "platform_sdk/desktop/ui/win_manager.h"

namespace platform_sdk {

QrCodeService::QrCodeService()
    : AppName(GameConfigManager::Instance().GetAppName()),
      AppDownloadUrl(GameConfigManager::Instance().GetAppDownloadUrl()),
      IsSupportChannelLogin(GameConfigManager::Instance().Offers(LoginType::CHANNEL_LOGIN)) {}

void QrCodeService::Login() {
    WinManager::Instance().ShowUI("QrCodeLogin");
}

void QrCodeService::Pay(const PayInfo& payInfo) {
    WinManager::Instance().ShowUI("QrCodePay", payInfo);
}

void QrCodeService::AutoLogin(const std::string& token) {
    const base::Json authInfo =
        base::Json::Parse(base::FromBase64(token).value_or("")).value_or(nullptr);
    autoLoginPresenter.AutoLogin(TextOrNone(authInfo["authToken"]).value_or(token));
}

}  // namespace platform_sdk
