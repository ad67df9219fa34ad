#pragma once

#include <string_view>

#include "platform_sdk/types.h"

namespace platform_sdk {

struct AesUtils {
    /// AES-128 in CBC mode with the first 16 characters of `key` and the deployment's trace IV.
    /// Nothing when the key is shorter, or either cannot be used.
    static OptionalText AesEncryptor_Base64(std::string_view text, std::string_view key);
};

}  // namespace platform_sdk
