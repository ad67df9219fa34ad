#include "passport/windows/password/login_captcha_controller.h"

#include "base/settings_store.h"
#include "passport/setting_keys.h"
#include "passport/windows/password/login_captcha_window.h"
#include "passport/wire/answer.h"

namespace passport {
namespace {

constexpr std::string_view pictureKey = "captchaBase64";

void OnLoginAnswer(LoginCaptchaWindow& window, const std::string& text) {
    const Answer answer(text);
    if (answer.IsSuccess()) {
        window.LoginSuccess(text);
    } else {
        window.LoginFail(answer.Code(), answer.Message(),
                         answer.Has(pictureKey) ? answer.Text(pictureKey) : "");
    }
}

void OnRefreshAnswer(LoginCaptchaWindow& window, const std::string& text) {
    const Answer answer(text);
    if (!answer.IsSuccess()) {
        VTWinManager::Instance().ShowMessage(answer.Message());
    } else if (!answer.Has(pictureKey) || !window.ShowCaptcha(answer.Text(pictureKey))) {
        VTWinManager::Instance().ShowMessage("刷新验证码失败");
    }
}

}  // namespace

void LoginCaptchaController::LoginCall(const PassportLoginBean& bean) const {
    engine::The<base::SettingsStore>().Set(setting_keys::selectedAccount, bean.m_Account);
    Ask(BaseRequestUrl::URL_LOGIN, HttpUntil::Instance().GetLoginParamstring(bean), OnLoginAnswer);
}

void LoginCaptchaController::RefreshCaptchaCall(const std::string& passportId) const {
    Ask(BaseRequestUrl::URL_UPDATE_CAPTCHA,
        HttpUntil::Instance().GetUpdateCaptchaParamstring(passportId), OnRefreshAnswer);
}

}  // namespace passport
