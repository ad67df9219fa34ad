#pragma once

#include <map>
#include <string>
#include <string_view>

#include "shell/ui/language.h"

namespace shell {

/// The texts of one language, by key. docs/shell.md has the rules of the language files.
class LocalizationManager {
public:
    using LanguageEnum = shell::LanguageEnum;
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr int LANGUAGECOUNT = shell::LANGUAGECOUNT;
    /// Each language's name for itself.
    static const std::map<LanguageEnum, std::string>& LanguageMap();
    static constexpr LanguageEnum GetSystemLanguage() { return LanguageEnum::zh_cn; }
    /// The entries of a language file, up to its first malformed line, which is logged.
    static Table Parse(std::string_view file);

    explicit LocalizationManager(LanguageEnum initial) { SetLanguage(initial); }

    LanguageEnum Language() const { return language; }
    void SetLanguage(LanguageEnum value);
    void LoadLanguage(LanguageEnum lang);

    /// Empty, with a warning, for an unknown key.
    std::string GetValue(std::string_view key) const;
    const Table& Entries() const { return langMap; }

private:
    LanguageEnum language{};
    Table langMap;
};

}  // namespace shell
