#pragma once

#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/qr_login/qr_code_login_response.h"
#include "platform_sdk/singleton.h"

namespace platform_sdk {

/// Completes a QR-code login, and answers whether a login should take that road.
class QrCodeScanUtils final : public Singleton<QrCodeScanUtils>, public MakerChannel {
public:
    /// `loginResult` is the JSON text of the status by which the phone confirmed.
    void OnLoginSuccess(const std::string& loginResult);
    void OnAutoLoginSuccess(const std::string& token, const QrCodeLoginResponseData& data);

    bool IsPriorityQrCodeLogin() const;
    /// Only the text "true" counts as the value of "isIgnoreAuth".
    bool IsIgnoreAuth(const Options& customParams) const;
    bool CanQrCodeAutoLogin() const;

    bool IsLoginByScanQrCode = false;
    bool IsAutoLogin = true;
    OptionalText LoginToken;

private:
    /// The two roads put "leftSeconds" in different places of the signed ext data.
    enum class Road { Scan, Token };

    base::Json ExtData(Road road, const OptionalText& token,
                       const QrCodeLoginResponseData& account) const;
    void Complete(Road road, const OptionalText& token, const QrCodeLoginResponseData& account);
};

}  // namespace platform_sdk
