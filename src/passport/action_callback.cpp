#include "passport/action_callback.h"

#include "passport/vt_game_sdk.h"
#include "passport/vt_log.h"
#include "passport/vt_reporter.h"
#include "passport/windows/gate/anti_addiction_utils.h"

namespace passport {
namespace {

struct Pending {
    int callback = ActionCallback::NONE;
};

void EndWithoutAccount(const std::string& result) {
    VantorelAccountData::ClearAccountData();
    VTReporter::Instance().ReportVtLoginMessage("vtLoginResult", result);
}

}  // namespace

void ActionCallback::SetCallback(int callbackType) {
    VTLog::Log(fmt::format("ActionCallback SetCallback = {}", callbackType));
    engine::The<Pending>().callback = callbackType;
}

void ActionCallback::SendCallback() {
    // Taken first, since the host may begin another login from inside its callback.
    const int callback = std::exchange(engine::The<Pending>().callback, NONE);
    VTLog::Log(fmt::format("ActionCallback SendCallback = {}", callback));
    switch (callback) {
        case LOGINSUCCESS:
        case QR_LOGINSUCCESS:
            AntiAddictionUtils::Instance().CheckCanLoginOrNot(callback == QR_LOGINSUCCESS);
            break;
        case LOGINFAILURE:
            EndWithoutAccount(VTReporter::RESULT_FAILURE);
            TellHost(&IVTCallback::OnLoginFail, LOGINFAILURE, "LoginFail");
            break;
        case LOGINCANCEL:
            EndWithoutAccount(VTReporter::RESULT_CANCELLED);
            TellHost(&IVTCallback::OnLoginCancel, LOGINCANCEL, "LoginCancel");
            break;
        default:
            break;
    }
}

void ActionCallback::Send(int callbackType) {
    SetCallback(callbackType);
    SendCallback();
}

}  // namespace passport
