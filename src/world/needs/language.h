#pragma once

#include <string>
#include <string_view>

namespace world {

/// The game's languages. The numbers are stored in the device file and in "config.json".
enum class LanguageEnum { en_us, de_de, fr_fr, it_it, es_es, ja_jp, ko_kr, zh_cn, zh_tw, pl_pl };

inline constexpr int LANGUAGECOUNT = 10;

/// Lets scene data name a language.
constexpr std::string_view EnumNames(LanguageEnum) {
    return "en_us de_de fr_fr it_it es_es ja_jp ko_kr zh_cn zh_tw pl_pl";
}

/// False for a number from outside that names no language.
constexpr bool IsKnown(LanguageEnum language) {
    return static_cast<int>(language) >= 0 && static_cast<int>(language) < LANGUAGECOUNT;
}

/// The enumerator's name, which also names the language's text resource.
std::string LanguageName(LanguageEnum language);

}  // namespace world
