#pragma once

#include <cstdint>
#include <string>

#include "platform_sdk/singleton.h"

namespace platform_sdk {

/// The last QR-code login, kept in the settings so that later runs need no scan. It holds the
/// login token, and so is stored encrypted.
class QrCodeLoginAuthInfoManager final : public Singleton<QrCodeLoginAuthInfoManager> {
public:
    /// Seconds, unless the configuration has "ZrLoginValidDuration".
    static constexpr std::int64_t LOGIN_TOKEN_VALID_TIMESTAMP = 7 * 24 * 60 * 60;

    /// Empty when there is none, or it can no longer be decrypted.
    std::string AuthInfo() const;
    /// Stores it with the time and the player's auto-login choice.
    void SetAuthInfo(const std::string& authInfo);
    void ClearAuthInfo();

    /// True for one that is still valid.
    bool IsQRLoginAuthInfoInEffective() const;
    bool WasAutoLoginChosen() const;
};

}  // namespace platform_sdk
