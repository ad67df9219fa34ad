#include "platform_sdk/desktop/reports/data_reporter.h"

#include "base/clock.h"
#include "base/deployment.h"
#include "base/guid.h"
#include "platform_sdk/channel_utils.h"
#include "platform_sdk/common/redaction.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/http/http_client.h"
#include "platform_sdk/desktop/reports/aes_utils.h"
#include "platform_sdk/desktop/ui/lopper.h"
#include "platform_sdk/desktop/windows_api.h"
#include "platform_sdk/zr_log.h"
#include "platform_sdk/zrsdk.h"

namespace platform_sdk {
namespace {

using base::Json;
using engine::The;

constexpr const char* CONFIG_ZR_MONITOR_URL = "ZrMonitorUrl";

// The members of a trace.
constexpr const char* MSG_ID = "msg_id";
constexpr const char* ACTION = "action";
constexpr const char* RESULT = "result";
constexpr const char* REMARK = "remark";
constexpr const char* DATA_TYPE = "data_type";
constexpr const char* ACTION_TIME = "action_time";
constexpr const char* USER_ID = "uid";
constexpr const char* CHANNELS_ID = "channel_id";
constexpr const char* ZR_APPID = "zr_appid";
constexpr const char* DEVICE_OS = "device_os";
constexpr const char* DEVICE_ID = "device_id";
constexpr const char* SDK_VERSION = "sdk_version";
constexpr const char* ZR_API_VERSION = "api_version";

void AddIfAbsent(Json& message, const std::string& key, const Json& value) {
    if (!message.Has(key)) {
        message.Set(key, value);
    }
}

void AddUnlessEmpty(Json& message, const std::string& key, const std::string& text) {
    if (!text.empty()) {
        AddIfAbsent(message, key, text);
    }
}

}  // namespace

void DataReporter::ZrTrace(const std::string& action, const std::string& result,
                           const std::string& remark, const std::string& data_type,
                           const Options& dict) {
    reportUrl = ChannelConfig().Get(CONFIG_ZR_MONITOR_URL);
    if (reportUrl.empty()) {
        return;
    }
    try {
        Json message = dict;
        AddUnlessEmpty(message, RESULT, result);
        AddUnlessEmpty(message, REMARK, remark);
        AddUnlessEmpty(message, DATA_TYPE, data_type);
        AddIfAbsent(message, ACTION, action);
        const Json common = CommonAttributes();
        for (const auto& [key, value] : common.AsObject()) {
            AddIfAbsent(message, key, value);
        }
        PostZRTrace(message);
    } catch (const std::exception& error) {
        ZRLog::Error(std::string("[ZRTrace] send zrTrace msg failed, msg = ") + error.what());
    }
}

Json DataReporter::CommonAttributes() const {
    return Json::Object({
        {MSG_ID, base::NewCompactGuid()},
        {USER_ID, uid},
        {ACTION_TIME, std::to_string(The<base::Clock>().UnixMilliseconds())},
        {DEVICE_OS, "PC"},
        {DEVICE_ID, WindowsApi::Instance().GetDeviceId()},
        {ZR_API_VERSION, ZRSDK::API_VERSION},
        {CHANNELS_ID, ChannelConfig().GetChannelId()},
        {ZR_APPID, ChannelConfig().GetZrAppId()},
        {SDK_VERSION, WindowsApi::Instance().GetSdkVersion()},
    });
}

void DataReporter::PostZRTrace(const Json& message) const {
    const std::string text = message.Dump();
    ZRLog::Info("[ZRTrace] post data , msg is " + Redacted(text));

    const OptionalText encrypted =
        AesUtils::AesEncryptor_Base64(text, The<base::DeploymentFile>().production.traceKey);
    if (!encrypted || !Lopper::Instance()) {
        return;
    }
    const auto logAnswer = [](const UserData& answer) {
        ZRLog::Info("__PostZrTraceSuccess result = " + Redacted(TextOf(answer)));
    };
    Lopper::Run(HttpClient::ReportPost(reportUrl, *encrypted, logAnswer, [](const UserData&) {}));
}

void DataReporter::ReportAppLaunch() {
    ZrTrace(ACTION_LAUNCH, "", "", DATA_TYPE_LOGIN);
}

void DataReporter::ReportInitSuccess() {
    ZrTrace(ACTION_INIT, RESULT_SUCCESS, "", DATA_TYPE_LOGIN);
}

void DataReporter::ReportInitFailed(int code, const std::string& msg) {
    ZrTrace(ACTION_INIT, RESULT_FAILURE, msg, DATA_TYPE_LOGIN, Json::Object({{"code", code}}));
}

void DataReporter::ReportLoginBegin() {
    ZrTrace(ACTION_LOGIN_BEGIN, "", "", DATA_TYPE_LOGIN);
}

void DataReporter::ReportChannelLoginBegin() {
    ZrTrace(ACTION_CHANNEL_LOGIN_BEGIN, "", "", DATA_TYPE_LOGIN);
}

void DataReporter::ReportLoginSuccess(const std::string& authInfo) {
    try {
        uid = ChannelUtils::Instance().GetUidByAuthInfo(authInfo);
    } catch (const std::exception&) {
        ZRLog::Info("GetUidByAuthInfo fail");
    }
    ZrTrace(ACTION_CHANNEL_LOGIN_RESULT, RESULT_SUCCESS, "", DATA_TYPE_LOGIN,
            Json::Object({{USER_ID, uid}}));
}

void DataReporter::ReportLoginFailed(int code, const std::string& msg) {
    ZrTrace(ACTION_CHANNEL_LOGIN_RESULT, RESULT_FAILURE, msg, DATA_TYPE_LOGIN,
            Json::Object({{"code", code}}));
}

void DataReporter::ReportLoginCanceled(const std::string& msg) {
    ZrTrace(ACTION_CHANNEL_LOGIN_RESULT, RESULT_CANCELLED, msg, DATA_TYPE_LOGIN);
}

void DataReporter::ReportPayBegin() {
    ZrTrace(ACTION_PAY_BEGIN, "", "", DATA_TYPE_RECHARGE);
}

void DataReporter::ReportChannelPayBegin() {
    ZrTrace(ACTION_CHANNEL_PAY_BEGIN, "", "", DATA_TYPE_RECHARGE);
}

void DataReporter::ReportPaySuccess(const PayInfo& payInfo, const PayResult& payResult) {
    ReportPayResult(RESULT_SUCCESS, payInfo, payResult);
}

void DataReporter::ReportPayFailed(const PayInfo& payInfo, const PayResult& payResult) {
    ReportPayResult(RESULT_FAILURE, payInfo, payResult);
}

void DataReporter::ReportPayCancelled(const PayInfo& payInfo, const PayResult& payResult) {
    ReportPayResult(RESULT_CANCELLED, payInfo, payResult);
}

void DataReporter::ReportPayResult(const std::string& result, const PayInfo& payInfo,
                                   const PayResult& payResult) {
    Json members =
        Json::Object({{"trade_no", payResult.ZrTradeNo}, {"paid_amount", payInfo.PayAmount}});
    if (result != RESULT_SUCCESS) {
        members.Set("code", payResult.ChannelCode);
    }
    ZrTrace(ACTION_CHANNEL_PAY_RESULT, result, payResult.ToJson(), DATA_TYPE_RECHARGE, members);
}

void DataReporter::ReportVtLoginEventByNarwenSdk(int verify_action_id, int action_result,
                                                 std::int64_t action_time,
                                                 const std::string& fail_reason, int is_autoLogin) {
    if (!MakerChannel::Includes(ChannelConfig().GetChannelId())) {
        return;
    }
    const Json body = Json::Object({
        {"verify_action_id", verify_action_id},
        {"action_result", action_result},
        {"action_time", action_time},
        {"is_autoLogin", is_autoLogin},
        {"fail_reason", fail_reason.empty() ? "NA" : fail_reason},
    });
    WindowsApi::Instance().TrackEvent("pelorin_verify", "技术中心账号验证", 0, body);
}

}  // namespace platform_sdk
