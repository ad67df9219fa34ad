#pragma once

#include <string>
#include <string_view>

#include "base/crypto.h"
#include "base/encoding.h"

namespace analytics {

namespace TextUtil {

inline std::string ByteToHexString(std::string_view bytes) {
    return base::ToHex(bytes);
}

}  // namespace TextUtil

namespace HmacSha1Util {

/// The signature that the server checks: 40 lower-case hexadecimal digits.
inline std::string HmacSHA1Encrypt(std::string_view data, std::string_view key) {
    return TextUtil::ByteToHexString(base::HmacSha1(key, data));
}

}  // namespace HmacSha1Util

/// Proves to the server that a body comes from this client.
class IMessageSigner {
public:
    virtual ~IMessageSigner() = default;
    virtual std::string Sign(std::string_view context) const = 0;
};

class HmacSha1Signer final : public IMessageSigner {
public:
    explicit HmacSha1Signer(std::string key) : key(std::move(key)) {}

    std::string Sign(std::string_view context) const override {
        return HmacSha1Util::HmacSHA1Encrypt(context, key);
    }

private:
    const std::string key;
};

}  // namespace analytics
