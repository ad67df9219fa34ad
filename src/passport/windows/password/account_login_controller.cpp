#include "passport/windows/password/account_login_controller.h"

#include "base/settings_store.h"
#include "passport/setting_keys.h"
#include "passport/wire/answer.h"

namespace passport {
namespace {

void OnAnswer(IAccountLoginView& view, const std::string& text) {
    const Answer answer(text);
    const std::int64_t code = answer.LongCode();
    if (code == BaseResponse::SUCCESS_CODE) {
        view.OnAccountLoginSuccess(text);
    } else if (code == ErrorCode::LOGIN_CAPTCHA_NEEDED) {
        view.OnAccountLoginFail(code, answer.Message(), answer.Text("captchaBase64"));
    } else {
        view.OnAccountLoginFail(code, answer.Message(), "");
    }
}

}  // namespace

void AccountLoginController::LoginCall(const PassportLoginBean& bean) const {
    engine::The<base::SettingsStore>().Set(setting_keys::selectedAccount, bean.m_Account);
    Ask(BaseRequestUrl::URL_LOGIN, HttpUntil::Instance().GetLoginParamstring(bean), OnAnswer);
}

void AccountLoginController::onRv8Login(const Rv8LoginBean& bean) const {
    Ask(BaseRequestUrl::URL_RV8_LOGIN, HttpUntil::Instance().GetRv8LoginParamstring(bean),
        OnAnswer);
}

}  // namespace passport
