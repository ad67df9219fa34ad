#pragma once

#include <chrono>
#include <filesystem>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace base {

/// What to ask a web server. Only http and https are spoken and certificates are verified. A GET
/// follows redirects; a POST does not.
struct HttpRequest {
    enum class Method { Get, Post, ReadFile };

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    /// Reads a local file, answering 200. No address that is given to Get or Post can do that.
    static HttpRequest ReadFile(const std::filesystem::path& path);

    /// Replaces a header of the same name.
    void SetHeader(std::string name, std::string value);

    Method method = Method::Get;
    std::string url;  // passed through EscapeUrl when it is sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);  // for the whole exchange
    size_t maxAnswerBytes = 4 << 20;
    /// Without it, only the status counts: the exchange ends when the body begins, unread.
    bool readsAnswer = true;
};

/// How a request ended.
struct HttpResponse {
    /// No whole answer came: a bad address, no connection, a time-out, too much data.
    bool IsNetworkError() const { return !error.empty(); }
    /// The server answered with a status of 400 or more.
    bool IsHttpError() const { return status >= 400; }
    bool IsOk() const { return status == 200; }

    int status = 0;  // 0 after a network error
    std::string body;
    std::string error;  // describes a network error
};

/// Blocks until the answer is there, or until `cancel` is triggered, which is a network error.
/// For worker threads; the main thread uses an HttpClient.
HttpResponse SendBlocking(HttpRequest request, std::stop_token cancel = {});

}  // namespace base
