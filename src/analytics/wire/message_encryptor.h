#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace analytics {

/// The cipher that the server speaks: AES-128 in ECB mode with PKCS#7 padding.
namespace EncryptUtil {

inline constexpr int AES_KEY_LENGTH = 128;

/// The first 16 bytes of `key`, filled with zeros when it has fewer.
std::string GetSecretKey(std::string_view key);
std::string Encrypt(std::string_view toEncrypt, std::string_view key);
std::optional<std::string> Decrypt(std::string_view toDecrypt, std::string_view key);

}  // namespace EncryptUtil

/// Makes a body unreadable on its way. An empty result drops the batch.
class IMessageEncryptor {
public:
    virtual ~IMessageEncryptor() = default;
    virtual std::string Encrypt(std::string_view data) const = 0;
};

class DefaultMessageEncryptor final : public IMessageEncryptor {
public:
    explicit DefaultMessageEncryptor(std::string key) : key(std::move(key)) {}

    std::string Encrypt(std::string_view data) const override;

private:
    const std::string key;
};

}  // namespace analytics
