/*
 * Sends the name and card number behind the spinner and turns the answer into a call on the
 * window. A success updates and saves the current account before AuthSuccess, and a refusal hands
 * the service's text to AuthFail. An answer that cannot be read calls neither, which leaves
 * awaitsVerdict set for the window's OnFrame.
 */
#include "passport/windows/gate/verity_name_controller.h"

#include "passport/user_account_db.h"
#include "passport/vt_log.h"
#include "passport/windows/gate/gate_responses.h"
#include "passport/windows/gate/verify_name_window.h"

namespace passport {
namespace {

void UpdateAccount(const VerifyNameResponse& response) {
    VantorelAccountData& account = VantorelAccountData::Instance();
    account.leftSeconds = response.LeftSeconds();  // first, since it may throw
    account.needVerifyIdCard = false;
    account.certification = response.certification;
    account.idNumber = response.idNumber;
    // Saved after the assignments, so that the stored entry has the new values.
    UserAccountDB::Instance().AddAccountData(account.passportId, account);
}

void OnAnswer(const std::string& passportId, VerifyNameWindow& window, const std::string& answer) {
    // The window was closed while the answer was on its way, and its login went with it.
    if (!window.Available() || VantorelAccountData::Instance().passportId != passportId) {
        return;
    }
    try {
        const auto response = ReadResponse<VerifyNameResponse>(answer);
        if (response.IsSuccess()) {
            // Comes before AuthSuccess, which sends LOGINSUCCESS, so the account is up to date by
            // then. If it throws, no success is announced.
            UpdateAccount(response);
            window.AuthSuccess();
        } else {
            window.AuthFail(response.msg);
        }
    } catch (const base::JsonError& error) {
        VTReporter::Instance().ReportVtLoginMessage("vtIDAuth", VTReporter::RESULT_FAILURE);
        VTLog::LogError(error.what());
    }
}

}  // namespace

void VerityNameController::VerityNameCall(const VerityNameBean& bean) const {
    // Binds the id that the request was made for, which OnAnswer compares with the account current
    // at that time.
    Ask(BaseRequestUrl::URL_VERIFY_CARDID, HttpUntil::Instance().GetVerifyCardIDParamstring(bean),
        std::bind_front(OnAnswer, bean.m_PassportID));
}

}  // namespace passport
