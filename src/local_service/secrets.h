#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/deployment.h"

struct evp_pkey_st;

namespace local_service {

inline constexpr std::string_view Digits = "0123456789";

/// Unpredictable characters out of `alphabet`.
std::string RandomText(size_t length, std::string_view alphabet = "0123456789abcdef");

/// A deployment with only its keys filled in. They are made at the first run and kept in `file`.
base::Deployment LoadSecrets(const std::filesystem::path& file);

/// "SALT:HASH", with a new salt each time.
std::string HashPassword(std::string_view password);
bool IsPasswordOf(std::string_view hash, std::string_view password);

/// The RSA key under which clients send passwords. It is made at its first use and never stored.
class PasswordKey {
public:
    /// Base64 of the DER-encoded subject public key info.
    std::string PublicKey();
    std::optional<std::string> Decrypt(std::string_view base64);

private:
    evp_pkey_st* Pair();

    std::shared_ptr<evp_pkey_st> pair;
};

}  // namespace local_service
