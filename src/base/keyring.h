#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace base {

/// The keyring did not answer in time, or refused.
class KeyringError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's one entry in a store of the user's secrets. Both operations may throw KeyringError.
class Keyring {
public:
    virtual ~Keyring() = default;

    /// Nothing when the keyring answers that it has no such entry.
    virtual std::optional<std::string> Read() = 0;
    virtual void Write(const std::string& secret) = 0;
};

/// The desktop's keyring, over D-Bus. No call to it takes longer than `patience`.
std::unique_ptr<Keyring> MakeDesktopKeyring(
    std::chrono::milliseconds patience = std::chrono::seconds(1));

}  // namespace base
