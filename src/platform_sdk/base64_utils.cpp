#include "platform_sdk/base64_utils.h"

#include <stdexcept>

#include "base/encoding.h"
#include "base/text.h"

namespace platform_sdk {
namespace {

std::string ToUtf16Bytes(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : base::ToUtf16(text)) {
        bytes += static_cast<char>(unit);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string FromUtf16Bytes(std::string_view bytes) {
    std::u16string units;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        units += static_cast<char16_t>((bytes[0] & 0xFF) | (bytes[1] & 0xFF) << 8);
    }
    return base::ToUtf8(bytes.empty() ? units : units + u'\uFFFD');
}

}  // namespace

std::string Base64Utils::Encode(TextEncoding encoding, std::string_view source) const {
    return encoding == TextEncoding::UTF8 ? base::ToBase64(source)
                                          : base::ToBase64(ToUtf16Bytes(source));
}

std::string Base64Utils::Decode(TextEncoding encoding, std::string_view result) const {
    const std::optional<std::string> bytes = base::FromBase64(result);
    if (!bytes) {
        throw std::invalid_argument("The text is not valid Base64");
    }
    return encoding == TextEncoding::UTF8 ? base::SanitizeUtf8(*bytes) : FromUtf16Bytes(*bytes);
}

}  // namespace platform_sdk
