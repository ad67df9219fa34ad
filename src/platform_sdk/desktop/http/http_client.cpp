#include "platform_sdk/desktop/http/http_client.h"

#include "platform_sdk/common/stepped_request.h"
#include "platform_sdk/desktop/http/url_utils.h"
#include "platform_sdk/desktop/ui/language_manager.h"
#include "platform_sdk/desktop/ui/win_manager.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {
namespace {

constexpr const char* JsonType = "application/json";

using ResponseHandler = std::function<void(const base::HttpResponse&)>;

ResponseHandler QueueResult(MsgCallBack callback, MsgCallBack netWorkErrorCallback) {
    return [callback, netWorkErrorCallback](const base::HttpResponse& response) {
        WinManager& manager = WinManager::Instance();
        if (response.IsOk()) {
            manager.SendMsg(WinOperation::CallBack, callback, "", response.body);
            return;
        }
        const OptionalText text = LanguageManager::Instance().GetValue("NetWorkError");
        manager.SendMsg(WinOperation::CallBack, netWorkErrorCallback, "",
                        text ? UserData(*text) : UserData());
    };
}

void LogFailure(const base::HttpResponse& response) {
    if (response.IsNetworkError()) {
        ZRLog::Info("www.isNetworkError");
    } else if (!response.IsOk()) {
        ZRLog::Info("www.responseCode != 200 ,responseCode code = " +
                    std::to_string(response.status));
    }
}

}  // namespace

void HttpClient::ShowErrorToast(const UserData& text) {
    if (text.has_value()) {
        WinManager::Instance().ShowToast(TextOf(text));
    }
}

engine::Routine HttpClient::Get(std::string url, MsgCallBack callback,
                                MsgCallBack netWorkErrorCallback) {
    auto request = base::HttpRequest::Get(std::move(url));
    request.SetHeader("Content-Type", JsonType);
    return SteppedRequest(std::move(request),
                          QueueResult(std::move(callback), std::move(netWorkErrorCallback)));
}

engine::Routine HttpClient::Post(std::string url, std::string postData, MsgCallBack callback,
                                 MsgCallBack netWorkErrorCallback) {
    const ResponseHandler queue = QueueResult(std::move(callback), std::move(netWorkErrorCallback));
    return SteppedRequest(base::HttpRequest::Post(std::move(url), std::move(postData), JsonType),
                          [queue](const base::HttpResponse& response) {
                              LogFailure(response);
                              queue(response);
                          });
}

engine::Routine HttpClient::ReportPost(std::string url, const std::string& postData,
                                       MsgCallBack callback, MsgCallBack netWorkErrorCallback) {
    auto request =
        base::HttpRequest::Post(std::move(url), "data=" + UrlEncodeUtils::UrlEncode(postData),
                                "application/x-www-form-urlencoded; charset=UTF-8");
    request.SetHeader("accept", "*/*");
    request.SetHeader("Charset", "UTF-8");
    return SteppedRequest(std::move(request),
                          QueueResult(std::move(callback), std::move(netWorkErrorCallback)));
}

}  // namespace platform_sdk
