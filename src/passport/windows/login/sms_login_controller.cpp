#include "passport/windows/login/sms_login_controller.h"

namespace passport {
namespace {

void OnCodeAnswer(ISmsLoginView& view, const std::string& answer) {
    const auto response = ReadResponse<GetSmsCaptchaResponse>(answer);
    if (response.IsSuccess()) {
        view.SendSmsCaptchaSuccess(response.fuzzyMobile);
    } else if (response.code == ErrorCode::SEVERAL_PHONES) {
        view.ChooseFuzzyMobile(response.fuzzyMobileList);
    } else {
        view.SendSmsCaptchaFailure(response.msg);
    }
}

void OnLoginAnswer(ISmsLoginView& view, const std::string& answer) {
    const BaseResponse response = ReadResponse(answer);
    if (response.IsSuccess()) {
        view.SmsLoginSuccess(answer);
    } else {
        view.SmsLoginFail(response.msg);
    }
}

}  // namespace

void SmsLoginController::SendSmsLoginCaptcha(const std::string& passportId,
                                             const std::string& sendPhoneType) const {
    Ask(BaseRequestUrl::URL_SEND_SMS_CAPTURE,
        HttpUntil::Instance().GetSendSmsCaptureParamstring(passportId, sendPhoneType),
        OnCodeAnswer);
}

void SmsLoginController::SmsLogin(const std::string& passportId, const std::string& captcha,
                                  const std::string& sendPhoneType) const {
    Ask(BaseRequestUrl::URL_SMS_LOGIN,
        HttpUntil::Instance().GetSmsLoginParamstring(passportId, captcha, sendPhoneType),
        OnLoginAnswer);
}

}  // namespace passport
