#include "local_service/secrets.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/guarded_file.h"
#include "base/json.h"
#include "base/log.h"

namespace local_service {
namespace {

constexpr std::string_view SmallLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view HexDigits = "0123456789abcdef";

constexpr size_t SaltLength = 32;
constexpr int HashRounds = 50'000;
// The key lasts one run and what it protects never leaves the machine. A longer one takes a good
// part of a second to make, which every launch would wait for.
constexpr unsigned PasswordKeyBits = 1024;

struct Secret {
    const char* name;
    std::string base::Deployment::*field;
    size_t length;
    std::string_view alphabet;
};

constexpr Secret Secrets[] = {
    {"appKey", &base::Deployment::appKey, 32, HexDigits},
    {"passportAppKey", &base::Deployment::passportAppKey, 16, Letters},
    {"iosPassportAppKey", &base::Deployment::iosPassportAppKey, 10, SmallLetters},
    {"traceKey", &base::Deployment::traceKey, 32, HexDigits},
    {"traceIv", &base::Deployment::traceIv, 16, Letters},
    {"analyticsSalt", &base::Deployment::analyticsSalt, 32, HexDigits},
};

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

base::Deployment ReadSecrets(std::string_view text) {
    const base::Json json = base::Json::ParseObject(text);
    base::Deployment deployment;
    for (const Secret& secret : Secrets) {
        deployment.*secret.field = json.At(secret.name).AsString();
        if ((deployment.*secret.field).size() != secret.length) {
            throw base::JsonError(fmt::format("\"{}\" has the wrong length", secret.name));
        }
    }
    return deployment;
}

std::string HashWithSalt(std::string salt, std::string_view password) {
    std::string hash(32, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), password.size(), Bytes(salt), salt.size(), HashRounds,
                          EVP_sha256(), hash.size(), Bytes(hash)) != 1) {
        throw base::CryptoError("A password could not be hashed");
    }
    return salt + ":" + base::ToHex(hash);
}

}  // namespace

std::string RandomText(size_t length, std::string_view alphabet) {
    std::string text = base::RandomBytes(length);
    for (char& character : text) {
        character = alphabet[static_cast<unsigned char>(character) % alphabet.size()];
    }
    return text;
}

base::Deployment LoadSecrets(const std::filesystem::path& path) {
    base::GuardedFile file(path, base::FileAccess::OwnerOnly);
    base::Deployment deployment;
    const auto outcome = file.Load([&](std::string_view text) { deployment = ReadSecrets(text); });
    if (outcome == base::GuardedFile::Outcome::Loaded) {
        return deployment;
    }
    base::Json json;
    for (const Secret& secret : Secrets) {
        deployment.*secret.field = RandomText(secret.length, secret.alphabet);
        json.Set(secret.name, deployment.*secret.field);
    }
    try {
        file.Save(json.Dump());
    } catch (const base::FileError& error) {
        base::LogWarning("The local service's keys will last for this run only: {}", error.what());
    }
    return deployment;
}

std::string HashPassword(std::string_view password) {
    return HashWithSalt(RandomText(SaltLength), password);
}

bool IsPasswordOf(std::string_view hash, std::string_view password) {
    return hash == HashWithSalt(std::string(hash.substr(0, SaltLength)), password);
}

std::string PasswordKey::PublicKey() {
    std::string der(i2d_PUBKEY(Pair(), nullptr), '\0');
    unsigned char* end = Bytes(der);
    i2d_PUBKEY(Pair(), &end);
    return base::ToBase64(der);
}

std::optional<std::string> PasswordKey::Decrypt(std::string_view base64) {
    std::string cipher = base::FromBase64(base64).value_or("");
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new(Pair(), nullptr), EVP_PKEY_CTX_free);
    std::string plain(EVP_PKEY_get_size(Pair()), '\0');
    size_t size = plain.size();
    const bool decrypted =
        context && EVP_PKEY_decrypt_init(context.get()) > 0 &&
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
        EVP_PKEY_decrypt(context.get(), Bytes(plain), &size, Bytes(cipher), cipher.size()) > 0;
    return decrypted ? std::optional(plain.substr(0, size)) : std::nullopt;
}

evp_pkey_st* PasswordKey::Pair() {
    if (!pair) {
        pair.reset(EVP_RSA_gen(PasswordKeyBits), EVP_PKEY_free);
    }
    if (!pair) {
        throw base::CryptoError("No RSA key could be made");
    }
    return pair.get();
}

}  // namespace local_service
