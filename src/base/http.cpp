/*
 * Builds requests, and lets SendBlocking run a single one on the calling thread, in a pool of its
 * own.
 */
#include "base/http.h"

#include "base/http_pool.h"
#include "base/text.h"
#include "base/url.h"

namespace base {

HttpRequest HttpRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest request{.method = Method::Post, .url = std::move(url), .body = std::move(body)};
    request.SetHeader("Content-Type", std::move(contentType));
    return request;
}

HttpRequest HttpRequest::ReadFile(const std::filesystem::path& path) {
    return {.method = Method::ReadFile, .url = FileUrl(path)};
}

void HttpRequest::SetHeader(std::string name, std::string value) {
    for (auto& header : headers) {
        // Header names match in any case, so "content-type" replaces "Content-Type".
        if (EqualsIgnoreCase(header.first, name)) {
            header.second = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
}

HttpResponse SendBlocking(HttpRequest request, std::stop_token cancel) {
    HttpPool pool;
    // Declared after the pool and so destroyed before it; its destructor waits for a callback
    // running on another thread, so Wake never reaches a dead pool.
    const std::stop_callback wakeOnCancel(cancel, [&pool] { pool.Wake(); });
    pool.Add(0, std::move(request));
    // Advance also returns empty-handed after a wait, hence the loop.
    while (!cancel.stop_requested()) {
        auto finished = pool.Advance();
        if (!finished.empty()) {
            return std::move(finished.front().response);
        }
    }
    return {.error = "The request was cancelled"};
}

}  // namespace base
