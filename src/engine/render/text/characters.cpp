/*
 * Sorts characters by code point and decides from that where a line may break. MayBreakBetween
 * first applies the two sets that forbid a break, and only then looks for a reason to allow one.
 */
#include "engine/render/text/characters.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view NeverFirst =
    U"!%),.:;?]}»’”…‥、。，．：；！？）］｝〉》」』】〕〗％・ー々〜～"
    U"ぁぃぅぇぉっゃゅょゎゝゞァィゥェォッャュョヮヵヶヽヾ";
constexpr std::u32string_view NeverLast = U"([{«‘“„¿¡（［｛〈《「『【〔〖¥￥$";

bool IsAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != set.npos;
}

bool IsWithin(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

}  // namespace

bool IsControl(char32_t character) {
    return character < 0x20 || IsWithin(character, 0x7F, 0x9F) ||
           IsWithin(character, 0x200B, 0x200F) || IsWithin(character, 0x2028, 0x202E) ||
           IsWithin(character, 0xFE00, 0xFE0F) || character == 0xFEFF;
}

bool IsBlank(char32_t character) {
    // The no-break spaces U+00A0 and U+202F count as blanks too.
    return IsAmong(character, U" \u00A0\u202F\u3000") || IsWithin(character, 0x2000, 0x200A);
}

bool HasInk(char32_t character) {
    return !IsControl(character) && !IsBlank(character);
}

bool IsUnspacedScript(char32_t character) {
    // The gap from 0x3130 to 0x318F leaves out Korean letters, and the Korean syllables lie above
    // 0x9FFF.
    return IsWithin(character, 0x2E80, 0x312F) || IsWithin(character, 0x3190, 0x9FFF) ||
           IsWithin(character, 0xF900, 0xFAFF) || IsWithin(character, 0xFF00, 0xFFEF) ||
           IsWithin(character, 0x20000, 0x3FFFF);
}

bool IsSharedPunctuation(char32_t character) {
    return IsAmong(character, U"“”…—");
}

bool MayBreakBetween(char32_t previous, char32_t next, bool spaced) {
    // Also across a space, which French puts before "?" and inside its quotation marks.
    if (IsAmong(next, NeverFirst) || IsAmong(previous, NeverLast)) {
        return false;
    }
    // A run of the same dash stays whole: "a--b" may break before the "b", but not between the
    // dashes.
    const bool afterDash = IsAmong(previous, U"-–—") && next != previous;
    return spaced || afterDash || IsUnspacedScript(previous) || IsUnspacedScript(next);
}

}  // namespace engine
