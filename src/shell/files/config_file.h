#pragma once

#include <string_view>

#include "shell/ui/language.h"

namespace shell {

/// The content of "config.json", which ships with the game.
struct ConfigFile {
    /// What holds when the file cannot be read. A key missing from a readable file is false.
    static constexpr ConfigFile Default() {
        return {.defaultLanguageSetSystemLanguage = true, .enableSwitchAccount = true};
    }

    /// Reads the file's text and logs the outcome. An unusable text gives `Default()`.
    static ConfigFile FromText(std::string_view text);

    bool defaultLanguageSetSystemLanguage = false;
    LanguageEnum defaultLanguage = LanguageEnum::en_us;
    bool enableSwitchAccount = false;
    bool skipPrivacyAgreement = false;
    bool enableAntiAddiction = false;

    static void JsonFields(auto& self, auto field) {
        field("defaultLanguageSetSystemLanguage", self.defaultLanguageSetSystemLanguage);
        field("defaultLanguage", self.defaultLanguage);
        field("enableSwitchAccount", self.enableSwitchAccount);
        field("skipPrivacyAgreement", self.skipPrivacyAgreement);
        field("enableAntiAddiction", self.enableAntiAddiction);
    }

    bool operator==(const ConfigFile&) const = default;
};

}  // namespace shell
