#pragma once

#include <cstdint>
#include <string>

#include "base/json.h"
#include "platform_sdk/singleton.h"

namespace passport {

// The numbers of the account-verification event, as the analytics service knows them.
enum class VerifyAction { PageShown = 1, Submitted = 2, Answered = 3, RealName = 4 };
enum class VerifyResult { Success = 1, Failure = 2, Cancelled = 3 };
enum class AutoLogin { Yes = 1, No = 2, NotApplicable = 3 };

/// Passes progress and analytics events to the host. Without a host they are dropped.
class VTReporter final : public platform_sdk::Singleton<VTReporter> {
public:
    static constexpr const char* DATA_TYPE_LOGIN = "login";
    static constexpr const char* DATA_TYPE_RECHARGE = "recharge";
    static constexpr const char* RESULT_SUCCESS = "success";
    static constexpr const char* RESULT_FAILURE = "failure";
    static constexpr const char* RESULT_CANCELLED = "cancelled";
    static constexpr std::int64_t NOT_TIMED = -1;

    void ReportVtLoginMessage(const std::string& action, const std::string& result) const;
    void ReportVtPayMessage(const std::string& action, const std::string& result) const;

    /// `action_time` is in milliseconds.
    void ReportVtLoginEventByNarwenSdk(VerifyAction verify_action_id, VerifyResult action_result,
                                       std::int64_t action_time = NOT_TIMED,
                                       const std::string& fail_reason = "",
                                       AutoLogin is_autoLogin = AutoLogin::NotApplicable) const;
    void ReportVtEventByNarwnSdk(const std::string& eventId, const std::string& eventDesc,
                                 int eventVal, const base::Json& eventBody) const;
};

/// Measures a request for its verification event.
class ActionTimer {
public:
    void Restart();
    std::int64_t ElapsedMilliseconds() const;

private:
    std::int64_t startTime = 0;
};

}  // namespace passport
