#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/crypto.h"
#include "base/encoding.h"

namespace passport {

/// The digest that the service's signatures are made of.
struct MD5Utils {
    /// 32 lower-case hexadecimal digits; nothing for an empty text.
    static std::optional<std::string> Encrypt(std::string_view input) {
        return input.empty() ? std::nullopt : std::optional(base::ToHex(base::Md5(input)));
    }
};

}  // namespace passport
