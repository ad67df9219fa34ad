/*
 * Encrypt and Decrypt both fit the key with GetSecretKey, so a text opens again with the key that
 * closed it, whatever that key's length.
 */
#include "analytics/wire/message_encryptor.h"

#include "base/crypto.h"

namespace analytics {

std::string EncryptUtil::GetSecretKey(std::string_view key) {
    std::string secret(key);
    secret.resize(AES_KEY_LENGTH / 8, '\0');
    return secret;
}

std::string EncryptUtil::Encrypt(std::string_view toEncrypt, std::string_view key) {
    return base::AesEcbEncrypt(GetSecretKey(key), toEncrypt);
}

std::optional<std::string> EncryptUtil::Decrypt(std::string_view toDecrypt, std::string_view key) {
    return base::AesEcbDecrypt(GetSecretKey(key), toDecrypt);
}

std::string DefaultMessageEncryptor::Encrypt(std::string_view data) const {
    // An empty key stops here, as GetSecretKey would pad it like any short one.
    return key.empty() ? "" : EncryptUtil::Encrypt(data, key);
}

}  // namespace analytics
