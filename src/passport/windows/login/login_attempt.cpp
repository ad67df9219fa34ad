#include "passport/windows/login/login_attempt.h"

#include "passport/login_processor.h"
#include "passport/windows/vt_win_manager.h"

namespace passport {

void LoginAttempt::Refuse(const std::string& reason) {
    VTWinManager::Instance().ShowMessage(reason);
    VTReporter::Instance().ReportVtLoginEventByNarwenSdk(
        VerifyAction::Submitted, VerifyResult::Failure, VTReporter::NOT_TIMED, reason);
}

void LoginAttempt::Begin() {
    if (kind == AutoLogin::No) {
        VTReporter::Instance().ReportVtLoginEventByNarwenSdk(VerifyAction::Submitted,
                                                             VerifyResult::Success);
    }
    startAcitonTime.Restart();
}

void LoginAttempt::Succeed(const std::string& resultJson) const {
    LoginProcessor::LoginProcess(resultJson);
    VTWinManager::Instance().ShowUI("OverLogin");
    VTReporter::Instance().ReportVtLoginEventByNarwenSdk(
        VerifyAction::Answered, VerifyResult::Success, startAcitonTime.ElapsedMilliseconds(), "",
        kind);
}

void LoginAttempt::Fail(const std::string& reason) const {
    VTReporter::Instance().ReportVtLoginEventByNarwenSdk(
        VerifyAction::Answered, VerifyResult::Failure, startAcitonTime.ElapsedMilliseconds(),
        reason, kind);
}

}  // namespace passport
