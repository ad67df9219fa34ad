#include "passport/windows/password/forget_password_controller.h"

#include "base/settings_store.h"
#include "passport/setting_keys.h"
#include "passport/vt_log.h"
#include "passport/wire/answer.h"

namespace passport {
namespace {

using engine::The;

// The masked form comes first: an answer that lacks it must leave nothing behind.
void NoteDestination(const Answer& answer) {
    auto& settings = The<base::SettingsStore>();
    if (answer.Has("phone")) {
        settings.Set(setting_keys::resetPhoneText, answer.Text("phoneDisplay"));
        settings.Set(setting_keys::resetPhone, answer.Text("phone"));
    } else if (answer.Has("email")) {
        settings.Set(setting_keys::resetEmailText, answer.Text("emailDisplay"));
        settings.Set(setting_keys::resetEmail, answer.Text("email"));
    }
}

void OnCodeSent(IForgetPwdView& view, const Answer& answer) {
    try {
        NoteDestination(answer);
        view.OnSendForgetPasswordSmsSuccess();
    } catch (const base::JsonError& error) {
        view.OnSendForgetPasswordSmsFail(BaseResponse::SUCCESS_CODE, error.what());
    }
}

void OnCodeAnswer(IForgetPwdView& view, const std::string& text) {
    const Answer answer(text);
    if (answer.IsSuccess()) {
        OnCodeSent(view, answer);
    } else if (answer.Has("msg")) {
        view.OnSendForgetPasswordSmsFail(answer.Code(), answer.Message());
    } else {
        VTLog::Log("Can not get msg in dict");
    }
}

}  // namespace

void ForgetPasswordController::IsExitPassportCall(const std::string& passportId) const {
    const auto onAnswer = [controller = *this](IForgetPwdView& window, const std::string& text) {
        const Answer answer(text);
        if (!answer.IsSuccess()) {
            window.OnSendForgetPasswordSmsFail(answer.Code(), answer.Message());
            return;
        }
        // The player may have typed the account's phone or e-mail address.
        const std::string knownAs = answer.Text("passportId");
        The<base::SettingsStore>().Set(setting_keys::resetPassportId, knownAs);
        controller.ForGetPasswordCall({knownAs});
    };
    Ask(BaseRequestUrl::URL_IS_EXIT_PASSPORT,
        HttpUntil::Instance().GetIsExitPassportCallParamstring(passportId), onAnswer);
}

void ForgetPasswordController::ForGetPasswordCall(const ForgotPasswordBean& bean) const {
    Ask(BaseRequestUrl::URL_FORGET_PASSWORD,
        HttpUntil::Instance().GetForgotPasswordParamstring(bean), OnCodeAnswer);
}

}  // namespace passport
