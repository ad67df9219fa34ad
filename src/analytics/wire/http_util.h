#pragma once

#include <chrono>
#include <stop_token>
#include <string>

namespace analytics {

namespace HttpUtil {

/// Blocks until the server has answered, and throws unless it answered 200.
void Post(const std::string& url, const std::string& data, std::chrono::milliseconds timeout,
          std::stop_token cancel = {});

}  // namespace HttpUtil

}  // namespace analytics
