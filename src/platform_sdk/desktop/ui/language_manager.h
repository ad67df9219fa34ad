#pragma once

#include <map>
#include <string>

#include "platform_sdk/singleton.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

/// The SDK's own texts, in the language that was chosen last.
class LanguageManager final : public Singleton<LanguageManager> {
public:
    void Init();
    /// Falls back on Simplified Chinese. Throws at a line without "=", or a key that came before.
    void SetLanguage(const OptionalText& language);
    OptionalText GetValue(const std::string& key) const;

private:
    std::map<std::string, std::string> dict;
};

}  // namespace platform_sdk
