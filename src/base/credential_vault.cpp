/*
 * Seals secrets into printable texts and opens them again, under a key from the keyring or from
 * the key file. Protect tries the keyring first and falls back to the file, and the mark it puts
 * in front tells Reveal which of the two keys to fetch. KeyringKey and FileKey load a key on
 * demand and cache it in the vault. Only Protect lets them create one; Reveal never does, since a
 * new key could not open an old text.
 */
#include "base/credential_vault.h"

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/files.h"
#include "base/log.h"

namespace base {
namespace {

// A protected text names its key, because the keyring may answer in one run and not in the next.
constexpr std::string_view keyringMark = "sealed:keyring:";
constexpr std::string_view fileMark = "sealed:file:";

// Takes the hexadecimal form in which both stores hold a key. Absent text, text that is not
// hexadecimal and a key of any length but 32 bytes all give nothing, so callers treat them alike.
std::optional<std::string> ParseKey(const std::optional<std::string>& text) {
    const auto key = text ? FromHex(*text) : std::nullopt;
    return key && key->size() == sealKeySize ? key : std::nullopt;
}

std::string SealText(std::string_view mark, const std::string& key, std::string_view secret) {
    return std::string(mark) + ToBase64(Seal(key, secret));
}

std::optional<std::string> UnsealText(const std::optional<std::string>& key,
                                      std::string_view text) {
    const auto sealed = FromBase64(text);
    return key && sealed ? Unseal(*key, *sealed) : std::nullopt;
}

}  // namespace

CredentialVault::CredentialVault(std::filesystem::path keyFile, std::unique_ptr<Keyring> keyring)
    : keyFile(std::move(keyFile)), keyring(std::move(keyring)) {}

std::string CredentialVault::Protect(std::string_view secret) {
    if (const auto& key = KeyringKey(IfMissing::Create)) {
        return SealText(keyringMark, *key, secret);
    }
    // When FileKey fails, a random key held only in memory takes its place. Later calls find it in
    // fileKey and do not try the file again.
    if (!FileKey(IfMissing::Create)) {
        fileKey = RandomBytes(sealKeySize);
    }
    return SealText(fileMark, *fileKey, secret);
}

std::optional<std::string> CredentialVault::Reveal(std::string_view stored) {
    if (stored.starts_with(keyringMark)) {
        return UnsealText(KeyringKey(IfMissing::GiveUp), stored.substr(keyringMark.size()));
    }
    if (stored.starts_with(fileMark)) {
        return UnsealText(FileKey(IfMissing::GiveUp), stored.substr(fileMark.size()));
    }
    return std::string(stored);
}

const std::optional<std::string>& CredentialVault::KeyringKey(IfMissing ifMissing) {
    if (keyringKey || !keyring) {
        return keyringKey;
    }
    try {
        keyringKey = ParseKey(keyring->Read());
        // A stored value that is no valid key counts as missing, so creating overwrites it. The
        // new key is cached only after Write returns; if Write throws, keyringKey stays empty and
        // Protect turns to the file.
        if (!keyringKey && ifMissing == IfMissing::Create) {
            const std::string key = RandomBytes(sealKeySize);
            keyring->Write(ToHex(key));
            keyringKey = key;
        }
    } catch (const KeyringError& error) {
        LogInfo("The keyring is not available ({}); using the key file", error.what());
        keyring.reset();  // Asking again would stall the game again.
    }
    return keyringKey;
}

std::optional<std::string> CredentialVault::ReadKeyFile() const {
    // A key is 64 hexadecimal digits; a folder, a pipe or a huge file in its place is damage.
    constexpr std::size_t MaxKeyFileSize = 1024;
    try {
        return ReadFile(keyFile, FileCalls::System(), MaxKeyFileSize);
    } catch (const UnusableFileError& error) {
        LogWarning("{}", error.what());
        // Empty rather than absent content tells FileKey that something is there, so it sets that
        // aside before writing a new key.
        return "";
    }
}

const std::optional<std::string>& CredentialVault::FileKey(IfMissing ifMissing) {
    if (fileKey) {
        return fileKey;
    }
    try {
        const auto content = ReadKeyFile();
        fileKey = ParseKey(content);
        if (!fileKey && ifMissing == IfMissing::Create) {
            if (content) {
                LogWarning("The key file is damaged; kept as {}", SetAside(keyFile).string());
            }
            const std::string key = RandomBytes(sealKeySize);
            // This comes before the caching, so a failed write leaves fileKey empty and Protect
            // sees that no key was kept.
            ReplaceFile(keyFile, ToHex(key), FileAccess::OwnerOnly);
            fileKey = key;
        }
    } catch (const FileError& error) {
        LogWarning("Logins cannot be remembered: {}", error.what());
    }
    return fileKey;
}

}  // namespace base
