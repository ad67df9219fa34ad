/*
 * Loads the SDK's texts from one "key=value" resource per language into a map, and remembers the
 * chosen language in the settings store. Init replays the stored choice through SetLanguage.
 */
#include "platform_sdk/desktop/ui/language_manager.h"

#include <stdexcept>

#include "base/settings_store.h"
#include "base/text.h"
#include "engine/scene/resources.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {
namespace {

using engine::The;

constexpr const char* SettingKey = "zrsdkLanguage";

engine::Asset<engine::TextAsset> LoadTexts(const std::string& language) {
    return The<engine::Resources>().Load<engine::TextAsset>("Language/zrsdk-" + language);
}

}  // namespace

void LanguageManager::Init() {
    SetLanguage(The<base::SettingsStore>().Find(SettingKey));
}

void LanguageManager::SetLanguage(const OptionalText& language) {
    // Emptied before loading, so a throw below leaves the map empty or partly filled, not with the
    // old language.
    dict.clear();
    ZRLog::Info("SetLanguage = " + language.value_or(""));

    engine::Asset<engine::TextAsset> texts;
    if (language) {
        // Stored before the texts are looked for, so a language without a resource is remembered
        // even while the fallback is shown.
        The<base::SettingsStore>().Set(SettingKey, *language);
        texts = LoadTexts(*language);
    }
    if (!texts && !(texts = LoadTexts("zh-rCN"))) {
        throw std::runtime_error("the platform SDK's texts are missing");
    }

    for (const std::string& line : base::Split(texts->text, "\n")) {
        const std::vector<std::string> pieces = base::Split(line, "=");
        // A line "ok=Yes" stores "Yes" under "ok". A second "ok" makes emplace return false, and
        // so throws.
        if (pieces.size() < 2 || !dict.emplace(pieces[0], pieces[1]).second) {
            throw std::runtime_error("bad line in the platform SDK's texts: \"" + line + '"');
        }
    }
}

OptionalText LanguageManager::GetValue(const std::string& key) const {
    const auto found = dict.find(key);
    return found == dict.end() ? OptionalText() : found->second;
}

}  // namespace platform_sdk
