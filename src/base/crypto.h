#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Digests and ciphers. All take and give raw bytes (see base/encoding.h for text forms) and are
// safe on any thread. Decrypting gives nothing for data that the key did not encrypt.

namespace base {

/// A key or IV that cannot be used, or a failure inside the library.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr size_t aesBlockSize = 16;
inline constexpr size_t sealKeySize = 32;

/// Unpredictable bytes, fit for keys.
std::string RandomBytes(size_t count);

std::string Md5(std::string_view data);
std::string Sha256(std::string_view data);
std::string HmacSha1(std::string_view key, std::string_view data);

/// AES-128 in ECB mode with PKCS#7 padding. The key has 16 bytes.
std::string AesEcbEncrypt(std::string_view key, std::string_view data);
std::optional<std::string> AesEcbDecrypt(std::string_view key, std::string_view data);

/// AES-128 in CBC mode over the data filled with zeros to whole blocks; decrypting drops trailing
/// zeros. Key and IV have 16 bytes.
std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view data);
std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv,
                                         std::string_view data);

/// RSA with PKCS#1 v1.5 padding. The key is a DER-encoded subject public key info.
std::string RsaEncrypt(std::string_view publicKeyDer, std::string_view data);

/// Authenticated encryption (AES-256-GCM, a fresh nonce each time), for our own stored secrets.
/// The other ciphers here exist because the online services speak them.
std::string Seal(std::string_view key, std::string_view data);
std::optional<std::string> Unseal(std::string_view key, std::string_view sealed);

}  // namespace base
