#include "platform_sdk/desktop/qr_login/qr_code_login_auth_info_manager.h"

#include "base/clock.h"
#include "base/credential_vault.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/http/http_request_params.h"
#include "platform_sdk/desktop/qr_login/qr_code_scan_utils.h"

namespace platform_sdk {
namespace {

using engine::The;

constexpr const char* AuthInfoKey = "qrLoginAuthInfo";
constexpr const char* TimeStampKey = "qrLoginTimeStamp";
constexpr const char* AutoLoginKey = "qrAutoLogin";

base::SettingsStore& Settings() {
    return The<base::SettingsStore>();
}

}  // namespace

std::string QrCodeLoginAuthInfoManager::AuthInfo() const {
    return The<base::CredentialVault>().Reveal(Settings().Get(AuthInfoKey)).value_or("");
}

void QrCodeLoginAuthInfoManager::SetAuthInfo(const std::string& authInfo) {
    Settings().Set(TimeStampKey, TimeStamp::UnixSeconds());
    Settings().Set(AuthInfoKey, The<base::CredentialVault>().Protect(authInfo));
    Settings().Set(AutoLoginKey, base::BoolText(QrCodeScanUtils::Instance().IsAutoLogin));
}

void QrCodeLoginAuthInfoManager::ClearAuthInfo() {
    for (const char* key : {AuthInfoKey, TimeStampKey, AutoLoginKey}) {
        Settings().Remove(key);
    }
}

bool QrCodeLoginAuthInfoManager::IsQRLoginAuthInfoInEffective() const {
    const auto loginTime = base::ParseInt<std::int64_t>(Settings().Get(TimeStampKey));
    if (!loginTime || *loginTime < 0 || AuthInfo().empty()) {
        return false;
    }
    const auto limit = base::ParseInt<std::int64_t>(ChannelConfig().Get("ZrLoginValidDuration"));
    return The<base::Clock>().UnixSeconds() - *loginTime <
           limit.value_or(LOGIN_TOKEN_VALID_TIMESTAMP);
}

bool QrCodeLoginAuthInfoManager::WasAutoLoginChosen() const {
    return base::ParseBool(Settings().Get(AutoLoginKey)).value_or(false);
}

}  // namespace platform_sdk
