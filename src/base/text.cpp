/*
 * Converts, cuts, compares and parses text. The conversions from UTF-8 all pass through
 * SanitizeUtf8, so the checked library calls after it meet valid input only. Split is the base of
 * SplitLines and, with Join, of ReplaceAll. Changes of case work byte by byte on ASCII letters,
 * while Trim goes through UTF-32 to see whole characters. There is no shared state.
 */
#include "base/text.h"

#include <fmt/ranges.h>
#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace base {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsLeadSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsTrailSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    return utf8::is_valid(bytes.begin(), bytes.end());
}

std::string SanitizeUtf8(std::string_view bytes) {
    // The library throws when the input ends inside a sequence; a last plain byte prevents that.
    const std::string ended = std::string(bytes) + ' ';
    std::string text;
    text.reserve(ended.size());
    utf8::replace_invalid(ended.begin(), ended.end(), std::back_inserter(text));
    // Takes off the added blank, which is valid by itself and therefore still the last byte, even
    // after a broken sequence.
    text.pop_back();
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = SanitizeUtf8(text);
    std::u16string result;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::u32string ToUtf32(std::string_view text) {
    const std::string valid = SanitizeUtf8(text);
    std::u32string result;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::u16string valid(text);
    for (std::size_t i = 0; i < valid.size(); ++i) {
        // A lead followed by a trail is a valid pair and is stepped over whole. D83D DE00 stays as
        // it is, while D83D 0041 becomes FFFD 0041.
        if (IsLeadSurrogate(valid[i]) && i + 1 < valid.size() && IsTrailSurrogate(valid[i + 1])) {
            ++i;
        } else if (IsLeadSurrogate(valid[i]) || IsTrailSurrogate(valid[i])) {
            valid[i] = ReplacementCharacter;
        }
    }
    std::string result;
    utf8::utf16to8(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t c : text) {
        // The library's append throws for surrogates and for values above 0x10FFFF, so these are
        // swapped beforehand.
        const bool isValid = c <= 0x10FFFF && !IsLeadSurrogate(c) && !IsTrailSurrogate(c);
        utf8::append(isValid ? c : ReplacementCharacter, std::back_inserter(result));
    }
    return result;
}

// A character above U+FFFF counts as two: "a" followed by U+1F600 gives 3. Each call converts the
// whole text.
std::size_t Utf16Length(std::string_view text) {
    return ToUtf16(text).size();
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t end = 0;
    // An empty separator would be found at 0 forever; here it leaves the text in one piece. With
    // ",", the text "a,,b" gives "a", "" and "b".
    while (!separator.empty() && (end = text.find(separator)) != text.npos) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
    // CR LF has to go first: if CR were replaced before it, each CR LF would turn into two line
    // ends.
    std::vector<std::string> lines =
        Split(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), "\n");
    // Split returns at least one piece, so back() is valid. "a\n" gives one line, "a\n\n" gives
    // "a" and "", and an empty text gives no lines.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

// White space such as U+3000 takes several bytes in UTF-8, hence the detour through code points.
// It also replaces malformed bytes in what remains.
std::string Trim(std::string_view text) {
    const std::u32string characters = ToUtf32(text);
    std::u32string_view rest = characters;
    while (!rest.empty() && IsWhiteSpace(rest.front())) {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && IsWhiteSpace(rest.back())) {
        rest.remove_suffix(1);
    }
    return ToUtf8(rest);
}

// Text that was put in is not searched again, so `to` may contain `from`. An empty `from` changes
// nothing, because Split then returns the text whole.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    // The bytes of non-ASCII characters lie outside A to Z and pass unchanged, so the UTF-8 stays
    // intact and the length is the same.
    std::ranges::transform(result, result.begin(), LowerLetter);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperLetter);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::optional<double> ParseDouble(std::string_view text) {
    // from_chars takes no leading plus. "+5" is read as "5", but "+-5" keeps its plus and so fails
    // instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // from_chars stops at the first character it can't use, so "1.5x" is caught by `end`. It also
    // accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace base
