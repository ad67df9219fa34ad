#include "platform_sdk/desktop/windows_callback_wrapper.h"

#include "platform_sdk/callback_wrapper.h"
#include "platform_sdk/channel_utils.h"
#include "platform_sdk/desktop/pay/order_service.h"
#include "platform_sdk/desktop/reports/data_reporter.h"
#include "platform_sdk/desktop/reports/narwen_sdk_adapter.h"
#include "platform_sdk/desktop/services/questionnaire_manager.h"
#include "platform_sdk/error_code.h"

namespace platform_sdk {
namespace {

using base::Json;

// The steps and outcomes of the account-verification event.
constexpr int LoginStep = 7;
constexpr int SessionStep = 8;
constexpr int Passed = 1;
constexpr int Failed = 2;

CallbackWrapper& Receiver() {
    return *CallbackWrapper::Instance();
}

NarwenSdkAdapter& Analytics() {
    return NarwenSdkAdapter::Instance();
}

DataReporter& Traces() {
    return DataReporter::Instance();
}

void ReportVerification(int step, int outcome, const std::string& reason = "") {
    Traces().ReportVtLoginEventByNarwenSdk(step, outcome, -1, reason);
}

std::string FailureText(int code, const std::string& msg, int channelCode) {
    return Json::Object({{"code", code}, {"msg", msg}, {"channelCode", channelCode}}).Dump();
}

void EndPayment(void (CallbackWrapper::*result)(const OptionalText&), const PayResult& payResult) {
    OrderService::Instance().IS_PAYING = false;
    (Receiver().*result)(payResult.ToJson());
}

}  // namespace

void WindowsCallbackWrapper::OnInitSuccess() {
    Receiver().OnInitSuccess();
    Traces().ReportInitSuccess();
}

void WindowsCallbackWrapper::OnInitFail(int errorCode, const std::string& errorMsg) {
    Receiver().OnInitFail(FailureText(ErrorCode::INIT_FAILED, errorMsg, errorCode));
    Traces().ReportInitFailed(errorCode, errorMsg);
}

void WindowsCallbackWrapper::OnLoginSuccess(const std::string& authInfo) {
    CurrentLoginUid = ChannelUtils::Instance().GetUidByAuthInfo(authInfo);
    Receiver().OnLoginSuccess(authInfo);
    Analytics().OnAccountLogin(authInfo);
    ReportVerification(LoginStep, Passed);
    QuestionnaireManager::Instance().OnLoginSuccess();
    Traces().ReportLoginSuccess(authInfo);
}

void WindowsCallbackWrapper::OnLoginFail(int errorCode, const std::string& errorMsg) {
    Receiver().OnLoginFail(FailureText(ErrorCode::LOGIN_FAILED, errorMsg, errorCode));
    ReportVerification(LoginStep, Failed, errorMsg);
    Traces().ReportLoginFailed(errorCode, errorMsg);
}

void WindowsCallbackWrapper::OnLoginCancel(int /*errorCode*/, const std::string& errorMsg) {
    Receiver().OnLoginCancel();
    ReportVerification(LoginStep, Failed, errorMsg);
    ReportVerification(SessionStep, Failed, errorMsg);
    Traces().ReportLoginCanceled(errorMsg);
}

void WindowsCallbackWrapper::OnLogoutSuccess() {
    Receiver().OnLogoutSuccess();
    ReportVerification(LoginStep, Failed, "OnLogoutFinish");
    ReportVerification(SessionStep, Failed, "OnLogoutFinish");
    Traces().ReportLogoutFinish();
}

void WindowsCallbackWrapper::OnPaySuccess(const PayInfo& payInfo, const PayResult& payResult) {
    EndPayment(&CallbackWrapper::OnPaySuccess, payResult);
    Analytics().OnPaySuccess(payInfo);
    Traces().ReportPaySuccess(payInfo, payResult);
}

void WindowsCallbackWrapper::OnPayFail(const PayInfo& payInfo, const PayResult& payResult) {
    EndPayment(&CallbackWrapper::OnPayFail, payResult);
    Analytics().OnQxPayFail(payInfo);
    Analytics().OnPayFail(payInfo);
    Traces().ReportPayFailed(payInfo, payResult);
}

void WindowsCallbackWrapper::OnPayCancel(const PayInfo& payInfo, const PayResult& payResult) {
    EndPayment(&CallbackWrapper::OnPayCancel, payResult);
    Analytics().OnQxPayOrderCancel(payInfo);
    Analytics().OnPayCancel(payInfo);
    Traces().ReportPayCancelled(payInfo, payResult);
}

void WindowsCallbackWrapper::OnPayOthers(const PayInfo& payInfo, const PayResult& payResult) {
    EndPayment(&CallbackWrapper::OnPayOthers, payResult);
    Analytics().OnQxPayOther(payInfo);
}

void WindowsCallbackWrapper::OnPayProgress(const PayInfo& payInfo, const PayResult& payResult) {
    EndPayment(&CallbackWrapper::OnPayProgress, payResult);
    Analytics().OnQxPayProgress(payInfo);
}

void WindowsCallbackWrapper::OnExchangeGiftCodeFinish(int errorCode, const std::string& errorMsg) {
    if (errorCode == ErrorCode::SUCCESS) {
        Receiver().OnExchangeGiftCodeSuccess();
    } else {
        Receiver().OnExchangeGiftCodeFail(
            Json::Object({{"code", errorCode}, {"msg", errorMsg}}).Dump());
    }
}

void WindowsCallbackWrapper::OnGenericCallBack(int code, const std::string& methodName,
                                               const std::string& result) {
    Receiver().OnZRGenericCallBack(
        Json::Object({{"code", code}, {"methodName", methodName}, {"result", result}}).Dump());
}

void WindowsCallbackWrapper::OnDoFreshQuestionnaire(const std::string& questionnaireName) {
    Receiver().OnDoFreshQuestionnaire(questionnaireName);
}

void WindowsCallbackWrapper::OnDoFinishQuestionnaire(const std::string& giftInfo) {
    Receiver().OnDoFinishQuestionnaire(giftInfo);
}

void WindowsCallbackWrapper::OnGetAccountBehaviorSuccess(const std::string& data) {
    Receiver().OnGetAccountBehaviorSuccess(data);
}

void WindowsCallbackWrapper::OnGetAccountBehaviorFail(const std::string& resultJson) {
    Receiver().OnGetAccountBehaviorFail(resultJson);
}

void WindowsCallbackWrapper::OnBindMobileSuccess() {
    Receiver().OnBindMobileSuccess();
}

void WindowsCallbackWrapper::OnExit() {
    Receiver().OnExit();
}

void WindowsCallbackWrapper::OnNoChannelExit() {
    Receiver().OnNoChannelExit();
}

void WindowsCallbackWrapper::OnAddMask() {
    Receiver().OnAddMask();
}

void WindowsCallbackWrapper::OnRemoveMask() {
    Receiver().OnRemoveMask();
}

}  // namespace platform_sdk
