#pragma once

#include <string>
#include <vector>

#include "shell/prelude.h"
#include "shell/ui/language.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace shell {

/// Fills texts from the language table, and gives them each language's font and measures.
class LocalizationTextManager final : public Component {
public:
    /// How texts look in one language. Whatever is left at zero stays as it is.
    struct LanguageGlobalSetting {
        static void Describe(TypeInfo<LanguageGlobalSetting>& type);

        LanguageEnum language{};
        int size = 0;
        float lineSpacing = 0;
        Vec2 scale{0};
        Asset<Font> font;
    };

    struct LanguageSetting : LanguageGlobalSetting {
        static void Describe(TypeInfo<LanguageSetting>& type);

        bool overrideGlobalSetting = false;
    };

    struct TextAndKey {
        static void Describe(TypeInfo<TextAndKey>& type);

        /// The text on the manager's own node, unless another is named.
        Ref<Text> text;
        std::string key;
        std::vector<LanguageSetting> languageSettings;

        float originalSize = 0;
        float originalLineSpacing = 0;
        Vec2 originalScale{1};
        Asset<Font> originalFont;
    };

    static void Describe(TypeInfo<LocalizationTextManager>& type);

    static Asset<Font> DefaultJPFont();
    static Asset<Font> DefaultKrFont();
    static Asset<Font> DefaultEnFont();
    /// Chinese keeps `originalFont`.
    static void SetTextFont(Text& text, Asset<Font> originalFont, LanguageEnum language);

    void SetText(LanguageEnum language);

    void OnStart() override;

    bool EnableGlobalSetting = false;
    /// Shows the system's language, whatever the game's is.
    bool FollowSystem = false;
    std::vector<LanguageGlobalSetting> languageGlobalSettings;
    std::vector<TextAndKey> textAndKeys;

private:
    Routine FollowGameLanguage();
    void RecordOriginals();
    void Show(const TextAndKey& entry, std::string value, LanguageEnum language) const;
    const LanguageGlobalSetting* SettingOf(const TextAndKey& entry, LanguageEnum language) const;
};

}  // namespace shell
