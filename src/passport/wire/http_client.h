#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/scene/routine.h"
#include "passport/wire/base_request_url.h"

namespace passport {

/// Takes an answer's text, or a failure's. Always called from the window manager's queue.
using AnswerHandler = std::function<void(const std::string& text)>;

/// The address of an endpoint with a parameter text of HttpUntil's.
std::string RequestUrl(BaseRequestUrl::Endpoint endpoint, const std::string& params = "");

/// The two ways in which the passport client sends a request.
struct HttpClient {
    static constexpr const char* NetworkErrorText = "网络异常，请稍后重试";
    static constexpr const char* ServerErrorText = "网络繁忙，请稍后重试";

    /// A bare GET that a worker thread completes. When it fails nobody is called, and the spinner's
    /// time-out is the only sign.
    static void GetOnWorker(std::string url, AnswerHandler callback);

    // Routines for the caller to start. Each ends in one call: the callback for status 200, else
    // the error callback with one of the two texts. Stopping it abandons the request.

    static engine::Routine GetUrl(std::string url, AnswerHandler callback,
                                  AnswerHandler netWorkErrorCallback = ShowAsTip,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(30));
    static engine::Routine PostUrl(std::string url, std::string postData, AnswerHandler callback,
                                   AnswerHandler netWorkErrorCallback = ShowAsTip);

    static void ShowAsTip(const std::string& text);
};

}  // namespace passport
