#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform_sdk/common/param_set.h"

namespace platform_sdk {

struct HttpUtils {
    static std::string GetUrlString(std::string_view baseUrl, std::string_view allParams) {
        return WithQuery(baseUrl, allParams);
    }
};

struct UrlEncodeUtils {
    /// Percent-encodes every byte, letters too, as the trace service expects.
    static std::string UrlEncode(std::string_view text) {
        std::string encoded;
        for (const unsigned char byte : text) {
            encoded += fmt::format("%{:x}", byte);
        }
        return encoded;
    }
};

}  // namespace platform_sdk
