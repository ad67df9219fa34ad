/*
 * Turns runs of bytes into Base64 or hexadecimal text and back, keeping no state between calls.
 * The Base64 pair leaves the bit work to OpenSSL's block functions and handles around them the
 * terminator, white space and padding. Both decoders give nullopt, not a partial result, for
 * malformed text.
 */
#include "base/encoding.h"

#include <openssl/evp.h>

#include <charconv>

namespace base {
namespace {

constexpr std::string_view base64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Every started group of three bytes takes four characters, and EVP_EncodeBlock appends a zero
    // byte: 4 bytes need 8 + 1, and the resize drops the last.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    text.resize(length);
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes '=' anywhere and decodes it as zero bits, so the shape is checked here.
    const size_t digits = std::min(packed.find_first_not_of(base64Alphabet), packed.size());
    const size_t padding = packed.size() - digits;
    if (packed.size() % 4 != 0 || padding > 2 ||
        packed.find_first_not_of('=', digits) != std::string::npos) {
        return std::nullopt;
    }

    std::string bytes(packed.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                    reinterpret_cast<const unsigned char*>(packed.data()),
                    static_cast<int>(packed.size()));
    // The decoder writes three bytes for every four characters, so "QUI=" gives three, of which
    // one '=' removes one.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, since a negative char would give a negative index.
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const char* pair = text.data() + i;
        unsigned char byte = 0;
        // Parsing stops at the first non-digit, so "4g" and "0x" both end one character short.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace base
