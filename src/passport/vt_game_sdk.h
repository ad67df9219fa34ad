#pragma once

#include <optional>
#include <string>

#include "passport/order_bean.h"
#include "passport/vt_callback.h"
#include "platform_sdk/singleton.h"

namespace passport {

/// The passport client's front, which the platform SDK's channel adapters drive. Results come back
/// through the host's IVTCallback.
class VTGameSdk final : public platform_sdk::Singleton<VTGameSdk> {
public:
    /// Requests the configuration, also when called again. `callback` must last as long as frames
    /// are run.
    void InitPassport(const std::string& appId, const std::string& appKey,
                      const std::string& serverUrl, bool enableQrCodeLogin, bool isIosLogin,
                      IVTCallback& callback);

    /// `options` is an object or null. It may hold "isSwitchAccount", or a launcher's
    /// "--launcher-token" and "--launcher-channel".
    void Login(const base::Json& options);
    /// "True" also deletes the saved token.
    void Logout(const std::string& customParams);
    void Pay(const OrderBean& orderBean);
    void OpenUserCenter(bool isLoginByQrCode);
    /// Tells the service that the player is online.
    void EnterGame();

    void SaveLoginToken(const std::string& loginToken);
    /// Only if the player chose to be logged in automatically.
    std::optional<std::string> GetLoginToken() const;
    void ClearLoginToken();
    bool HasLoginToken() const;

    /// Absent until InitPassport.
    IVTCallback* VTCallbackImpl = nullptr;
};

/// Calls the host, if there is one yet: `TellHost(&IVTCallback::OnLoginFail, 3, "LoginFail")`.
template <typename... Parameters, typename... Args>
void TellHost(void (IVTCallback::*operation)(Parameters...), Args&&... args) {
    if (IVTCallback* host = VTGameSdk::Instance().VTCallbackImpl) {
        (host->*operation)(std::forward<Args>(args)...);
    }
}

}  // namespace passport
