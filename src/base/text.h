#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout the program. No function here throws on malformed input: a broken
// sequence or a lone surrogate becomes U+FFFD.

namespace base {

bool IsValidUtf8(std::string_view bytes);
std::string SanitizeUtf8(std::string_view bytes);

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

/// The length in UTF-16 code units, which is how the services count characters.
std::size_t Utf16Length(std::string_view text);

std::string_view WithoutByteOrderMark(std::string_view text);

/// Every piece between separators, empty ones included: there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// The lines, ended by LF, CR LF or CR. A final line end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Without the Unicode white space at both ends, such as the wide blank of a Chinese keyboard.
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

// Case is that of the ASCII letters, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// An optional sign and decimal digits, and nothing else. Nothing when the number does not fit.
template <std::integral T = int>
std::optional<T> ParseInt(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

/// A finite decimal number with a point, whatever the locale, and nothing else.
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);
/// "True" or "False": how booleans are spelled in settings, requests and log lines.
const char* BoolText(bool value);

}  // namespace base
