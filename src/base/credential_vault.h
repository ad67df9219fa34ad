#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/keyring.h"

namespace base {

/// Encrypts login tokens for storing, with a key of the user's own. The key lives in the keyring
/// where one answers, else in a file that only its owner can read, and is made at first use.
/// For one thread.
class CredentialVault {
public:
    /// The program passes MakeDesktopKeyring(); without a keyring only the file is used.
    explicit CredentialVault(std::filesystem::path keyFile,
                             std::unique_ptr<Keyring> keyring = nullptr);

    /// A text of Base64 characters and ':' to store in place of `secret`. Where no key can be kept
    /// at all, that is logged and the text can be revealed only during this run.
    std::string Protect(std::string_view secret);

    /// Undoes Protect. A text that was stored unprotected comes back as it is. Gives nothing when
    /// the text was tampered with or its key is gone.
    std::optional<std::string> Reveal(std::string_view stored);

private:
    enum class IfMissing { GiveUp, Create };

    const std::optional<std::string>& KeyringKey(IfMissing ifMissing);
    const std::optional<std::string>& FileKey(IfMissing ifMissing);
    /// Empty for a file that can never hold a key. Throws FileError when it cannot be read.
    std::optional<std::string> ReadKeyFile() const;

    std::filesystem::path keyFile;
    std::unique_ptr<Keyring> keyring;
    std::optional<std::string> keyringKey;
    std::optional<std::string> fileKey;
};

}  // namespace base
