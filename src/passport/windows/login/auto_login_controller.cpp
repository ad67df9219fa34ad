#include "passport/windows/login/auto_login_controller.h"

#include "passport/wire/base_response.h"

namespace passport {
namespace {

void OnAnswer(IAutoLoginView& view, const std::string& answer) {
    const BaseResponse response = ReadResponse(answer);
    if (response.IsSuccess()) {
        view.AutoLoginSuccess(answer);
    } else {
        view.AutoLoginFail(response.msg);
    }
}

}  // namespace

void AutoLoginController::AutoLoginCall(const std::string& token) const {
    Ask(BaseRequestUrl::URL_AUTOLOGIN, HttpUntil::Instance().GetAutoLoginParamstring(token),
        OnAnswer);
}

}  // namespace passport
