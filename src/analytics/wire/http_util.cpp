#include "analytics/wire/http_util.h"

#include <stdexcept>

#include "base/http.h"

namespace analytics {

void HttpUtil::Post(const std::string& url, const std::string& data,
                    std::chrono::milliseconds timeout, std::stop_token cancel) {
    // The body is ciphertext, but the server wants this type and goes by the "crypto" parameter.
    auto request = base::HttpRequest::Post(url, data, "application/json;charset=utf-8");
    request.timeout = timeout;
    // The status alone says whether the batch arrived, however long a body may follow it.
    request.readsAnswer = false;
    const base::HttpResponse response = base::SendBlocking(std::move(request), std::move(cancel));
    if (response.IsNetworkError()) {
        throw std::runtime_error(response.error);
    }
    if (!response.IsOk()) {
        throw std::runtime_error("HttpStatusCode not OK.");
    }
}

}  // namespace analytics
