#pragma once

// What setting text needs to know about single characters.

namespace engine {

/// Takes no room and draws nothing: line ends, other control codes, zero-width marks.
bool IsControl(char32_t character);
/// Takes room and draws nothing.
bool IsBlank(char32_t character);
bool HasInk(char32_t character);
/// Chinese and Japanese, which are written without spaces. Korean has them, and breaks at them.
bool IsUnspacedScript(char32_t character);
/// Marks that those scripts share with Latin, but set wider and higher.
bool IsSharedPunctuation(char32_t character);

/// Whether a line may begin with `next`, which has ink. `previous` is the last character with ink
/// before it, and `spaced` says that a space lies between the two.
bool MayBreakBetween(char32_t previous, char32_t next, bool spaced);

}  // namespace engine
