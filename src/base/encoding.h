#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes as text. Throughout base/, a run of bytes is held in a std::string.

namespace base {

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);

/// Skips white space. Gives nothing for any other stray character, and for wrong padding.
std::optional<std::string> FromBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// Takes digits of either case.
std::optional<std::string> FromHex(std::string_view text);

}  // namespace base
