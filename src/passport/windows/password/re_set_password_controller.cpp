#include "passport/windows/password/re_set_password_controller.h"

#include "passport/login_processor.h"
#include "passport/vt_log.h"
#include "passport/vt_reporter.h"
#include "passport/wire/answer.h"

namespace passport {
namespace {

void OnChangeAnswer(IReSetPwdView& view, const std::string& text) {
    const char* result = VTReporter::RESULT_FAILURE;
    try {
        const Answer answer(text);
        if (answer.IsSuccess()) {
            // First, so that an answer which names no account is not welcomed.
            LoginProcessor::LoginProcess(text);
            view.ReSetPasswordSuccess();
            result = VTReporter::RESULT_SUCCESS;
        } else {
            view.ReSetPasswordFail(answer.Code(), answer.Message());
        }
    } catch (const base::JsonError& error) {
        VTLog::LogError(error.what());
    }
    VTReporter::Instance().ReportVtLoginMessage("vtForgotPwd", result);
}

void OnResendAnswer(IReSetPwdView& view, const std::string& text) {
    const Answer answer(text);
    if (answer.IsSuccess()) {
        view.SendForGetPasswordSuccess();
    } else {
        view.ReSetPasswordFail(answer.Code(), answer.Message());
    }
}

}  // namespace

void ReSetPasswordController::ChangePasswordCall(const ChangePasswordBean& bean) const {
    Ask(BaseRequestUrl::URL_CHANGE_PASSWORD,
        HttpUntil::Instance().GetChangePasswordParamstring(bean), OnChangeAnswer);
}

void ReSetPasswordController::SendForGetPasswordSmsCaptcha(const ForgotPasswordBean& bean) const {
    Ask(BaseRequestUrl::URL_FORGET_PASSWORD,
        HttpUntil::Instance().GetForgotPasswordParamstring(bean), OnResendAnswer);
}

}  // namespace passport
