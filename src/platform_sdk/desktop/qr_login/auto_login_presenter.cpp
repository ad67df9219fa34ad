#include "platform_sdk/desktop/qr_login/auto_login_presenter.h"

#include "engine/core/errors.h"
#include "platform_sdk/desktop/http/http_client.h"
#include "platform_sdk/desktop/qr_login/qr_code_login_auth_info_manager.h"
#include "platform_sdk/desktop/qr_login/qr_code_login_model.h"
#include "platform_sdk/desktop/qr_login/qr_code_scan_utils.h"
#include "platform_sdk/desktop/qr_login/qr_code_service.h"
#include "platform_sdk/desktop/ui/win_manager.h"
#include "platform_sdk/desktop/windows_api.h"
#include "platform_sdk/desktop/windows_callback_wrapper.h"
#include "platform_sdk/error_code.h"

namespace platform_sdk {
namespace {

bool CompleteLogin(const std::string& token, const std::string& answer) {
    const auto response = ParseResponse<QrCodeLoginResponse>(answer);
    if (!response.IsSuccess() || response.data.uid.value_or("").empty()) {
        return false;
    }
    QrCodeScanUtils::Instance().OnAutoLoginSuccess(token, response.data);
    return true;
}

void OnAnswer(const std::string& token, const UserData& answer) {
    WinManager::Instance().CloseUI(WinManager::SpinnerName);

    bool isAccepted = false;
    engine::Guarded(nullptr, [&] { isAccepted = CompleteLogin(token, TextOf(answer)); });
    if (!isAccepted) {
        QrCodeLoginAuthInfoManager::Instance().ClearAuthInfo();
        const Options options = QrCodeService::Instance().LoginOptions;
        WindowsApi::Instance().Login(options);
    }
}

/// The token may well be good, so it is kept for the next try; but this login has ended, and the
/// game must hear so, or it would wait for it for ever.
void OnNetworkError(const UserData& text) {
    WinManager::Instance().CloseUI(WinManager::SpinnerName);
    HttpClient::ShowErrorToast(text);
    WindowsCallbackWrapper::Instance().OnLoginFail(ErrorCode::NET_ERROR, TextOf(text));
}

}  // namespace

void AutoLoginPresenter::AutoLogin(const std::string& token) const {
    WinManager::Instance().ShowUI(WinManager::SpinnerName);
    QrCodeAutoLoginModel::AutoLoginByToken(token, std::bind_front(OnAnswer, token), OnNetworkError);
}

}  // namespace platform_sdk
