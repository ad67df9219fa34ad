#pragma once

#include <string>
#include <string_view>

#include "platform_sdk/common/param_set.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

/// The present moment, in the forms that the platform services expect as "ts".
struct TimeStamp {
    static std::string UnixSeconds();
    /// Local time, 14 digits. Morning and afternoon look alike, and the servers rely on it.
    static std::string Local12Hour();
    static std::string Local24Hour();
};

/// The parameters of a request to the platform services, and their signature.
class HttpRequestParams : public ParamSet {
public:
    /// 40 lower-case hexadecimal digits.
    static std::string HmacSha1Sign(std::string_view text, std::string_view key);
    /// A `size` that is not from 1 to the length means all. Nothing for no bytes.
    static OptionalText BytesToHex(std::string_view bytes, int size, int offset);

    /// Adds "sign" over what has been added so far, with the configured key.
    void Sign();
    /// Adds the app, channel, plan and time, and signs.
    void AddCommonParam();
    /// AddCommonParam, and then the JSON text.
    std::string GetRequestBody();
    /// Signs, and gives the address to GET.
    std::string SignedUrl(std::string_view baseUrl);
};

}  // namespace platform_sdk
