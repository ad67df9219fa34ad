#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace passport {

/// What `VTConfig::loginType` may hold.
struct LoginType {
    static constexpr std::string_view MOBILE_QRCODE = "mobileQrCode";
    static constexpr std::string_view MOBILE_SMS = "mobileSms";
    static constexpr std::string_view ACCOUNT_PWD = "accountPassword";
};

/// The values that the host gave at init, merged with those that the service delivers.
struct VTConfig {
    /// The current one. Each delivery replaces its contents, so keep no copy.
    static VTConfig& Instance();
    static std::string GetDeviceId();

    /// The defaults under the service's "config" object, with this one's server, app and QR-code
    /// switch. Throws base::JsonError.
    VTConfig MergedWith(const base::Json& delivered) const;
    bool OffersLogin(std::string_view type) const;

    /// Only what the service may set: it cannot redirect the client or change its keys.
    static void JsonFields(auto& self, auto field) {
        field("isMultiQuickLoginAccount", self.isMultiQuickLoginAccount);
        field("isMultiConnectPhone", self.isMultiConnectPhone);
        field("isEnableLogStat", self.isEnableLogStat);
        field("cancelAccountUrl", self.cancelAccountUrl);
        field("publickey", self.publickey);
        field("forceUpWeakPsw", self.forceUpWeakPsw);
        field("hideAccountPswLogin", self.hideAccountPswLogin);
        field("hidePelorinTitle", self.hidePelorinTitle);
        field("enableWeChatSDKPay", self.enableWeChatSDKPay);
        field("hideAgreement", self.hideAgreement);
        field("language", self.language);
        field("loginType", self.loginType);
        field("payType", self.payType);
    }

    std::string serverUrl;
    std::string appId;
    std::string appKey;
    std::string sdkVersion = "5.0.1";

    bool isMultiQuickLoginAccount = true;
    bool isMultiConnectPhone = false;
    bool isEnableLogStat = true;
    std::string cancelAccountUrl;
    std::string publickey;  // Base64 of the DER form; passwords are encrypted with it
    bool forceUpWeakPsw = false;
    bool hideAccountPswLogin = false;
    bool hidePelorinTitle = false;  // a title text in place of the maker's logo
    bool enableWeChatSDKPay = false;
    bool hideAgreement = false;
    std::string language;
    std::vector<std::string> loginType;
    std::vector<std::string> payType;

    bool enableQRLogin = false;
    bool isIosLogin = false;
};

}  // namespace passport
