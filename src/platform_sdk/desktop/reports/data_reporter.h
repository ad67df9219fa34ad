#pragma once

#include <cstdint>
#include <string>

#include "platform_sdk/pay_records.h"
#include "platform_sdk/singleton.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

/// Reports the milestones of a run to the monitoring service, as encrypted "traces". Nothing
/// waits for one, and a lost one is not sent again.
class DataReporter final : public Singleton<DataReporter> {
public:
    static constexpr const char* ACTION_LAUNCH = "zrLaunch";
    static constexpr const char* ACTION_INIT = "zrInit";
    static constexpr const char* ACTION_LOGIN_BEGIN = "zrLoginBegin";
    static constexpr const char* ACTION_CHANNEL_LOGIN_BEGIN = "zrChannelLoginBegin";
    static constexpr const char* ACTION_CHANNEL_LOGIN_RESULT = "zrChannelLoginResult";
    static constexpr const char* ACTION_PAY_BEGIN = "zrPayBegin";
    static constexpr const char* ACTION_CHANNEL_PAY_BEGIN = "zrChannelPayBegin";
    static constexpr const char* ACTION_CHANNEL_PAY_RESULT = "zrChannelPayResult";
    static constexpr const char* DATA_TYPE_LOGIN = "login";
    static constexpr const char* DATA_TYPE_RECHARGE = "recharge";
    static constexpr const char* RESULT_SUCCESS = "success";
    static constexpr const char* RESULT_FAILURE = "failure";
    static constexpr const char* RESULT_CANCELLED = "cancelled";

    /// The members of `dict` come first and are never overwritten; empty texts are left out.
    /// Does nothing while "ZrMonitorUrl" is empty, and never throws.
    void ZrTrace(const std::string& action, const std::string& result, const std::string& remark,
                 const std::string& data_type, const Options& dict = {});

    void ReportAppLaunch();
    void ReportInitSuccess();
    void ReportInitFailed(int code, const std::string& msg);
    void ReportLoginBegin();
    void ReportChannelLoginBegin();
    /// Later traces name this user.
    void ReportLoginSuccess(const std::string& authInfo);
    void ReportLoginFailed(int code, const std::string& msg);
    void ReportLoginCanceled(const std::string& msg);
    /// Sends nothing; later traces name no user.
    void ReportLogoutFinish() { uid.clear(); }
    void ReportPayBegin();
    void ReportChannelPayBegin();
    void ReportPaySuccess(const PayInfo& payInfo, const PayResult& payResult);
    void ReportPayFailed(const PayInfo& payInfo, const PayResult& payResult);
    void ReportPayCancelled(const PayInfo& payInfo, const PayResult& payResult);

    /// Not a trace but an analytics event, and only on the maker's own channels.
    void ReportVtLoginEventByNarwenSdk(int verify_action_id, int action_result,
                                       std::int64_t action_time, const std::string& fail_reason,
                                       int is_autoLogin = 3);

private:
    void ReportPayResult(const std::string& result, const PayInfo& payInfo,
                         const PayResult& payResult);
    Options CommonAttributes() const;
    void PostZRTrace(const Options& message) const;

    std::string uid;
    std::string reportUrl;
};

}  // namespace platform_sdk
