#pragma once

#include "passport/vt_callback.h"
#include "platform_sdk/singleton.h"

namespace platform_sdk {

/// The passport client's host: turns its results into the platform's, and answers its questions.
class VTCallbackImpl final : public passport::IVTCallback, public Singleton<VTCallbackImpl> {
public:
    void OnInitSuccess() override;
    void OnInitFail(int errorCode, const std::string& initMsg) override;

    void OnLoginSuccess(const std::string& uid, const std::string& token,
                        bool isLoginByQrCode) override;
    void OnLoginFail(int errorCode, const std::string& errorMsg) override;
    void OnLoginCancel(int errorCode, const std::string& errorMsg) override;
    void OnLogoutFinish() override;

    void OnPaySuccess() override;
    void OnPayFail() override;
    void OnPayCancel() override;
    void OnPayOthers() override;

    void ReporteZREvent(const std::string& action, const std::string& result,
                        const std::string& remark, const std::string& data_type,
                        const base::Json& dict) override;
    void ReporteNarwenEvent(const std::string& eventId, const std::string& eventDesc, int eventVal,
                            const base::Json& eventBody) override;
    void onScanResultSuccess() override;
    void OnScanResultFail(const std::string& msgCode, const std::string& msg) override;

    void OnWindowsOpen() override;
    void OnWindowsClose() override;
    void SwitchAndroidLogin() override { SwitchAccountType(false); }
    void SwitchIosLogin() override { SwitchAccountType(true); }
    void SetConfig(const std::string& key, const std::string& value) override;
    std::string GetConfig(const std::string& key) override;

    void ScanQrCodeLogin() override;
    std::string GetZRPayQrCodeUrl() override;
    std::string GetZRPayQrCodeStatusUrl(const std::string& currentQrCode) override;
    void SearchZROrderStatus(const std::string& zrTradeNo,
                             passport::SearchOrderStatusCallback statusSuccessCallback,
                             passport::SearchOrderStatusCallback statusFailCallback) override;

    /// Throws when the stored login is not Base64 of a JSON object with ext data.
    passport::VantorelAccountData GetQrLoginAccountData() override;
    void LoginAccordingToGameConfig() override;
    void QrCodeAutoLogin(const std::string& token) override;
    void OnExit() override;

private:
    void RememberAndroidPlan();
    void SwitchAccountType(bool isIos);

    std::string androidPlanId;
};

}  // namespace platform_sdk
