#include "passport/windows/account/bind_phone_controller.h"

#include "passport/user_account_db.h"
#include "passport/vt_log.h"
#include "passport/vt_reporter.h"
#include "passport/wire/answer.h"

namespace passport {
namespace {

void OnCodeAnswer(IBindPhoneView& view, const std::string& text) {
    const Answer answer(text);
    if (answer.IsSuccess()) {
        view.SendBindPhoneSmsCaptchaSuccess();
    } else {
        view.SendBindPhoneSmsCaptchaFail(answer.Code(), answer.Message());
    }
}

void NotePhone(const std::string& passportId, const std::string& fuzzyMobile) {
    UserAccountDB& store = UserAccountDB::Instance();
    if (auto saved = store.GetAccountData(passportId)) {
        saved->fuzzyMobile = fuzzyMobile;
        store.AddAccountData(passportId, *saved);
    }
    // A late answer may find another account logged in.
    if (VantorelAccountData& current = VantorelAccountData::Instance();
        current.passportId == passportId) {
        current.fuzzyMobile = fuzzyMobile;
    }
}

void OnBindAnswer(IBindPhoneView& view, const std::string& passportId, const std::string& text) {
    const char* result = VTReporter::RESULT_FAILURE;
    try {
        const Answer answer(text);
        if (answer.IsSuccess()) {
            NotePhone(passportId, answer.Text("fuzzyMobile"));
            view.BindPhoneSuccess();
            result = VTReporter::RESULT_SUCCESS;
        } else {
            view.BindPhoneFail(answer.Code(), answer.Message());
        }
    } catch (const base::JsonError& error) {
        VTLog::LogError(error.what());
    }
    VTReporter::Instance().ReportVtLoginMessage("vtBindPhone", result);
}

}  // namespace

void BindPhoneController::GetBindPhoneCaptchaCall(const GetCaptchaBean& bean) const {
    Ask(BaseRequestUrl::URL_SEND_MSG, HttpUntil::Instance().GetCaptchaParamstring(bean),
        OnCodeAnswer);
}

void BindPhoneController::BindPhoneCall(const BindPhoneBean& bean) const {
    Ask(BaseRequestUrl::URL_BIND_PHONE, HttpUntil::Instance().GetBindPhoneParamstring(bean),
        [passportId = bean.passportId](IBindPhoneView& window, const std::string& text) {
            OnBindAnswer(window, passportId, text);
        });
}

}  // namespace passport
