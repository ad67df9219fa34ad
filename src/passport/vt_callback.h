#pragma once

#include <functional>
#include <string>

#include "base/json.h"
#include "passport/vantorel_account_data.h"

namespace passport {

using SearchOrderStatusCallback = std::function<void()>;

/// The host of the passport client: hears every result, and answers what only it knows.
/// A map is a JSON object, or null for none. All calls come on the main thread.
class IVTCallback {
public:
    virtual ~IVTCallback() = default;

    virtual void OnInitSuccess() = 0;
    virtual void OnInitFail(int errorCode, const std::string& initMsg) = 0;

    /// The login has passed the real-name, face and play-time checks.
    virtual void OnLoginSuccess(const std::string& uid, const std::string& token,
                                bool isLoginByQrCode) = 0;
    virtual void OnLoginFail(int errorCode, const std::string& errorMsg) = 0;
    virtual void OnLoginCancel(int errorCode, const std::string& errorMsg) = 0;
    virtual void OnLogoutFinish() = 0;

    virtual void OnPaySuccess() = 0;
    virtual void OnPayFail() = 0;
    virtual void OnPayCancel() = 0;
    virtual void OnPayOthers() = 0;

    /// A step of a login or payment.
    virtual void ReporteZREvent(const std::string& action, const std::string& result,
                                const std::string& remark, const std::string& data_type,
                                const base::Json& dict) = 0;
    /// An analytics event.
    virtual void ReporteNarwenEvent(const std::string& eventId, const std::string& eventDesc,
                                    int eventVal, const base::Json& eventBody) = 0;

    // What became of the pay code for the maker's mobile app.
    virtual void onScanResultSuccess() = 0;
    virtual void OnScanResultFail(const std::string& msgCode, const std::string& msg) = 0;

    virtual void OnWindowsOpen() = 0;
    virtual void OnWindowsClose() = 0;

    // The host swaps the app id and key of VTConfig.
    virtual void SwitchAndroidLogin() = 0;
    virtual void SwitchIosLogin() = 0;

    virtual void SetConfig(const std::string& key, const std::string& value) = 0;
    virtual std::string GetConfig(const std::string& key) = 0;

    /// The player asks for the QR-code login, which is the host's own.
    virtual void ScanQrCodeLogin() = 0;

    virtual std::string GetZRPayQrCodeUrl() = 0;
    virtual std::string GetZRPayQrCodeStatusUrl(const std::string& currentQrCode) = 0;
    /// Calls the first when the order is paid, else the second.
    virtual void SearchZROrderStatus(const std::string& zrTradeNo,
                                     SearchOrderStatusCallback statusSuccessCallback,
                                     SearchOrderStatusCallback statusFailCallback) = 0;

    virtual VantorelAccountData GetQrLoginAccountData() = 0;
    /// The player wants another account: the host begins its login anew.
    virtual void LoginAccordingToGameConfig() = 0;
    /// The player chose a saved account that came from a QR-code login.
    virtual void QrCodeAutoLogin(const std::string& token) = 0;

    /// The play time is over.
    virtual void OnExit() = 0;
};

}  // namespace passport
