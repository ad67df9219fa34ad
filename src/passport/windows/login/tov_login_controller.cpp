#include "passport/windows/login/tov_login_controller.h"

#include "passport/login_processor.h"
#include "passport/vantorel_account_data.h"
#include "passport/vt_log.h"
#include "passport/windows/login/login_window.h"

namespace passport {
namespace {

/// The launcher meant one account: a saved token must not log another in unasked.
void OpenLoginWindow() {
    LoginWindow::isSwitchAccount() = true;
    VTWinManager::Instance().ShowUI("Login");
}

void OnNetworkError(const std::string&) {
    VTLog::Log("tov登录失败（网络异常），拉起普通登录窗口");
    OpenLoginWindow();
}

void HandleAnswer(const std::string& answer) {
    const BaseResponse response = ReadResponse(answer);
    if (!response.IsSuccess()) {
        VTLog::Log(fmt::format("tov登录失败，拉起普通登录窗口，error code = {}, msg = {}",
                               response.code, response.msg));
        OpenLoginWindow();
        return;
    }
    // The launcher decides who plays, so this login is never repeated without it.
    VantorelAccountData::Instance().autoLogin = false;
    LoginProcessor::LoginProcess(answer);
    VTWinManager::Instance().ShowUI("OverLogin");
}

void OnAnswer(const std::string& answer) {
    try {
        HandleAnswer(answer);
    } catch (const base::JsonError& error) {
        VTLog::LogError(error.what());
        OnNetworkError(answer);
    }
}

}  // namespace

void TOVLoginController::TovTokenLogin(const std::string& tovToken) const {
    const std::string url = RequestUrl(BaseRequestUrl::URL_GET_TOV_TOKEN_LOGIN,
                                       HttpUntil::Instance().GetTovTokenLoginParamString(tovToken));
    VTWinManager::Instance().Start(HttpClient::GetUrl(url, OnAnswer, OnNetworkError));
}

}  // namespace passport
