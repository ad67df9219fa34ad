#include "passport/wire/http_client.h"

#include "base/http_client.h"
#include "passport/vt_log.h"
#include "passport/windows/vt_win_manager.h"
#include "passport/wire/http_until.h"
#include "platform_sdk/common/stepped_request.h"

namespace passport {
namespace {

using engine::Routine;
using engine::The;

constexpr const char* contentType = "application/json";

MsgCallBack AsCallBack(AnswerHandler handler) {
    return [handler = std::move(handler)](const UserData& text) {
        handler(platform_sdk::TextOf(text));
    };
}

void Queue(AnswerHandler handler, std::string text) {
    VTWinManager::Instance().SendMsg(WinOperation::CallBack, AsCallBack(std::move(handler)), "",
                                     std::move(text));
}

Routine Exchange(base::HttpRequest request, AnswerHandler onAnswer, AnswerHandler onFailure) {
    const auto onDone = [onAnswer, onFailure](const base::HttpResponse& response) {
        if (response.IsOk()) {
            Queue(onAnswer, HttpUntil::GetResponseJson(response));
        } else if (response.IsNetworkError()) {
            Queue(onFailure, HttpClient::NetworkErrorText);
        } else {
            Queue(onFailure, HttpClient::ServerErrorText);
        }
    };
    return platform_sdk::SteppedRequest(std::move(request), onDone);
}

}  // namespace

std::string RequestUrl(BaseRequestUrl::Endpoint endpoint, const std::string& params) {
    return HttpUntil::GetUrlString(BaseRequestUrl::GetURL(endpoint).value(), params);
}

void HttpClient::GetOnWorker(std::string url, AnswerHandler callback) {
    auto complete = [queue = VTWinManager::Instance().Queue(),
                     callback = AsCallBack(std::move(callback))](base::HttpResponse response) {
        if (response.IsNetworkError() || response.IsHttpError()) {
            // Not the error's own text: it may quote the URL, and so a token.
            VTLog::LogWarning(fmt::format("request failed, status = {}", response.status));
            return;
        }
        VTWinManager::SendMsgTo(queue.get(), WinOperation::CallBack, callback, "",
                                HttpUntil::GetResponseJson(response));
    };
    The<base::HttpClient>().Send(base::HttpRequest::Get(std::move(url)), std::move(complete));
}

Routine HttpClient::GetUrl(std::string url, AnswerHandler callback,
                           AnswerHandler netWorkErrorCallback, std::chrono::milliseconds timeout) {
    auto request = base::HttpRequest::Get(std::move(url));
    request.timeout = timeout;
    request.SetHeader("Content-Type", contentType);
    return Exchange(std::move(request), std::move(callback), std::move(netWorkErrorCallback));
}

Routine HttpClient::PostUrl(std::string url, std::string postData, AnswerHandler callback,
                            AnswerHandler netWorkErrorCallback) {
    return Exchange(base::HttpRequest::Post(std::move(url), std::move(postData), contentType),
                    std::move(callback), std::move(netWorkErrorCallback));
}

void HttpClient::ShowAsTip(const std::string& text) {
    VTWinManager::Instance().ShowMessage(text);
}

}  // namespace passport
