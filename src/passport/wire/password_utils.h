#pragma once

#include <string>
#include <string_view>

namespace passport {

/// Encrypts passwords for the service.
struct RsaUtils {
    /// Key and result are Base64. Throws base::CryptoError for a key that cannot be used.
    static std::string RSAEncrypt(std::string_view publickey, std::string_view content);
};

/// The service's rule for a new password.
struct StringUtil {
    /// From 8 to 32 UTF-16 code units, and no Chinese character.
    static bool IsPasswordRegular(std::string_view str);
};

}  // namespace passport
