#pragma once

#include <string>
#include <string_view>

#include "platform_sdk/singleton.h"

namespace platform_sdk {

/// UTF16 is little-endian, with no byte order mark.
enum class TextEncoding { UTF8, UTF16 };

/// Texts to and from Base64.
class Base64Utils final : public Singleton<Base64Utils> {
public:
    std::string Encode(std::string_view source) const { return Encode(TextEncoding::UTF8, source); }
    std::string Encode(TextEncoding encoding, std::string_view source) const;

    /// Throws std::invalid_argument for a text that is not Base64. Bytes that are not of the
    /// encoding become U+FFFD.
    std::string Decode(std::string_view result) const { return Decode(TextEncoding::UTF8, result); }
    std::string Decode(TextEncoding encoding, std::string_view result) const;
};

}  // namespace platform_sdk
