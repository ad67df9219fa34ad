#include "platform_sdk/desktop/qr_login/qr_code_scan_utils.h"

#include "platform_sdk/desktop/config/game_config_manager.h"
#include "platform_sdk/desktop/http/auth_service.h"
#include "platform_sdk/desktop/qr_login/qr_code_login_auth_info_manager.h"
#include "platform_sdk/desktop/reports/narwen_sdk_adapter.h"
#include "platform_sdk/desktop/windows_api.h"
#include "platform_sdk/desktop/windows_callback_wrapper.h"

namespace platform_sdk {

using base::Json;

void QrCodeScanUtils::OnLoginSuccess(const std::string& loginResult) {
    const Json result = Json::ParseObject(loginResult);
    QrCodeLoginResponseData account;
    base::FromJson(result, account);
    if (!account.channelId) {
        account.channelId = ChannelConfig().GetChannelId();
    }
    Complete(Road::Scan, TextOrNone(result["token"]), account);
}

void QrCodeScanUtils::OnAutoLoginSuccess(const std::string& token,
                                         const QrCodeLoginResponseData& data) {
    Complete(Road::Token, token, data);
}

Json QrCodeScanUtils::ExtData(Road road, const OptionalText& token,
                              const QrCodeLoginResponseData& account) const {
    Json ext = Json::Object({{"version", WindowsApi::Instance().GetSdkVersion()}});
    if (MakerChannel::Includes(account.channelId.value_or(""))) {
        ext.Set("passportId", account.passportId);
        ext.Set("bindPhone", account.bindPhone);
        ext.Set("certification", account.certification);
        ext.Set("idNumber", account.idNumber);
        if (road == Road::Scan) {
            ext.Set("leftSeconds", account.leftSeconds);
        }
        ext.Set("token", token);
        ext.Set("uid", account.uid);
        if (road == Road::Token) {
            ext.Set("leftSeconds", account.leftSeconds);
        }
        ext.Set("autoLogin", IsAutoLogin);
        ext.Set("isiOSLogin", account.channelId == IOS_PELORIN_CHANNEL);
    }
    ext.Set("loginType", "PC-QRCODE");
    return ext;
}

void QrCodeScanUtils::Complete(Road road, const OptionalText& token,
                               const QrCodeLoginResponseData& account) {
    NarwenSdkAdapter::Instance().OnScanResultSuccess();
    const std::string authInfo = AuthService::Instance().GetAuthInfo(
        token, account.uid, account.uid, ExtData(road, token, account).Dump());
    QrCodeLoginAuthInfoManager::Instance().SetAuthInfo(authInfo);

    const bool skipsPassport = road == Road::Token && account.channelId == PC_PELORIN_CHANNEL;
    if (MakerChannel::Includes(account.channelId.value_or("")) && !skipsPassport) {
        WindowsApi::Instance().CallZRMethod("OnQrCodeLoginSuccess", {}, {});
    } else {
        WindowsCallbackWrapper::Instance().OnLoginSuccess(authInfo);
    }
}

bool QrCodeScanUtils::IsPriorityQrCodeLogin() const {
    const std::vector<std::string> types = GameConfigManager::Instance().GetLoginType();
    return !types.empty() && types.front() == LoginType::QRCODE_LOGIN;
}

bool QrCodeScanUtils::IsIgnoreAuth(const Options& customParams) const {
    return customParams["isIgnoreAuth"].IfString() == "true";
}

bool QrCodeScanUtils::CanQrCodeAutoLogin() const {
    const QrCodeLoginAuthInfoManager& stored = QrCodeLoginAuthInfoManager::Instance();
    return stored.WasAutoLoginChosen() && stored.IsQRLoginAuthInfoInEffective();
}

}  // namespace platform_sdk
