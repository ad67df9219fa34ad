/*
 * Fetches what the platform knows of an account's behaviour and hands the game exactly one kind of
 * result, success or failure. The presenter starts the request with the two local handlers as
 * callbacks, and the model builds the URL and runs the GET on the Lopper. Nothing is kept between
 * calls, so the outcome does not say which uid it belongs to.
 */
#include "platform_sdk/desktop/services/account_behavior.h"

#include "platform_sdk/common/redaction.h"
#include "platform_sdk/desktop/http/http_client.h"
#include "platform_sdk/desktop/http/http_request_params.h"
#include "platform_sdk/desktop/http/responses.h"
#include "platform_sdk/desktop/http/service_api.h"
#include "platform_sdk/desktop/http/url_utils.h"
#include "platform_sdk/desktop/ui/lopper.h"
#include "platform_sdk/desktop/windows_api.h"
#include "platform_sdk/desktop/windows_callback_wrapper.h"
#include "platform_sdk/error_code.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {
namespace {

void OnAnswer(const UserData& answer) {
    const std::string text = TextOf(answer);
    ZRLog::Info("resultJson = " + Redacted(text));
    const base::Json json = base::Json::ParseObject(text);
    // Success needs both a good response and a "data" member. An answer that reports success
    // without "data" goes to the failure callback, with its whole text.
    if (ParseResponse(text).IsSuccess() && json.Has("data")) {
        WindowsCallbackWrapper::Instance().OnGetAccountBehaviorSuccess(json["data"].ToText());
    } else {
        WindowsCallbackWrapper::Instance().OnGetAccountBehaviorFail(text);
    }
}

void OnNetworkError(const UserData&) {
    // Built as JSON with a code and a message, because the failure callback takes text.
    const auto failure =
        base::Json::Object({{"code", ErrorCode::NET_ERROR}, {"msg", ErrorCode::MSG_NET_ERROR}});
    WindowsCallbackWrapper::Instance().OnGetAccountBehaviorFail(failure.Dump());
}

}  // namespace

void AccountBehaviorModel::GetAccountBehavior(const std::string& uid, MsgCallBack callback,
                                              MsgCallBack netWorkErrorCallback) {
    HttpRequestParams params;
    params.AddParam("uid", uid);
    params.AddParam("deviceId", WindowsApi::Instance().GetDeviceId());
    params.AddCommonParam();
    const std::string url =
        HttpUtils::GetUrlString(ServiceApi::GetAccountBehaviorUrl(), params.GetQuery());
    ZRLog::Info("GetAccountBehavior url = " + url);
    // Run throws when there is no pump, so the Lopper must exist before the first request.
    Lopper::Run(HttpClient::Get(url, std::move(callback), std::move(netWorkErrorCallback)));
}

void AccountBehaviorPresenter::GetAccountBehavior(const std::string& uid) {
    AccountBehaviorModel::GetAccountBehavior(uid, OnAnswer, OnNetworkError);
}

}  // namespace platform_sdk
