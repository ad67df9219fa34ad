#include "passport/vt_reporter.h"

#include "base/clock.h"
#include "passport/vt_game_sdk.h"

namespace passport {

using base::Json;

void VTReporter::ReportVtLoginMessage(const std::string& action, const std::string& result) const {
    const std::string& uid = VantorelAccountData::Instance().uid;
    const Json dict = uid.empty() ? Json() : Json::Object({{"uid", uid}});
    TellHost(&IVTCallback::ReporteZREvent, action, result, "", DATA_TYPE_LOGIN, dict);
}

void VTReporter::ReportVtPayMessage(const std::string& action, const std::string& result) const {
    TellHost(&IVTCallback::ReporteZREvent, action, result, "", DATA_TYPE_RECHARGE, Json());
}

void VTReporter::ReportVtLoginEventByNarwenSdk(VerifyAction verify_action_id,
                                               VerifyResult action_result, std::int64_t action_time,
                                               const std::string& fail_reason,
                                               AutoLogin is_autoLogin) const {
    Json body = Json::Object({{"verify_action_id", base::ToJson(verify_action_id)},
                              {"action_result", base::ToJson(action_result)},
                              {"action_time", action_time},
                              {"is_autoLogin", base::ToJson(is_autoLogin)},
                              {"fail_reason", fail_reason.empty() ? "NA" : fail_reason}});
    if (const std::string& uid = VantorelAccountData::Instance().uid; !uid.empty()) {
        body.Set("accountid", uid);
    }
    ReportVtEventByNarwnSdk("pelorin_verify", "技术中心账号验证", 0, body);
}

void VTReporter::ReportVtEventByNarwnSdk(const std::string& eventId, const std::string& eventDesc,
                                         int eventVal, const Json& eventBody) const {
    TellHost(&IVTCallback::ReporteNarwenEvent, eventId, eventDesc, eventVal, eventBody);
}

void ActionTimer::Restart() {
    startTime = engine::The<base::Clock>().UnixMilliseconds();
}

std::int64_t ActionTimer::ElapsedMilliseconds() const {
    return engine::The<base::Clock>().UnixMilliseconds() - startTime;
}

}  // namespace passport
