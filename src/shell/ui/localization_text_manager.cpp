/*
 * Fills text widgets with translated strings and restyles them for the language. OnStart waits for
 * the game's localization manager or, with no game but FollowSystem set, uses the system language.
 * Either way the original look is recorded before the first SetText, which overwrites the very
 * properties recorded. SetText picks the language and its table, and Show writes one string and
 * then applies a matching setting or the recorded look.
 */
#include "shell/ui/localization_text_manager.h"

#include "engine/scene/type_info.h"
#include "engine/ui/text.h"
#include "shell/files/resources_loader.h"
#include "shell/flow/game_manager.h"
#include "shell/ui/per_language.h"
#include "shell/ui/widgets/random_shade_text.h"

namespace shell {
namespace {

// Each field is tested by itself, so a setting with size 30 and zeros elsewhere changes the font
// size alone.
void Apply(const LocalizationTextManager::LanguageGlobalSetting& setting, Text& text) {
    if (setting.size != 0) {
        text.FontSize = static_cast<float>(setting.size);
    }
    if (setting.lineSpacing != 0) {
        text.LineSpacing = setting.lineSpacing;
    }
    if (setting.scale != Vec2(0)) {
        text.GetNode().SetLocalScale(setting.scale);
    }
    if (setting.font) {
        text.SetFont(setting.font);
    }
}

}  // namespace

REGISTER_COMPONENT(LocalizationTextManager);

void LocalizationTextManager::LanguageGlobalSetting::Describe(
    TypeInfo<LanguageGlobalSetting>& type) {
    type.Field("language", &LanguageGlobalSetting::language);
    type.Field("size", &LanguageGlobalSetting::size);
    type.Field("lineSpacing", &LanguageGlobalSetting::lineSpacing);
    type.Field("scale", &LanguageGlobalSetting::scale);
    type.Field("font", &LanguageGlobalSetting::font);
}

void LocalizationTextManager::LanguageSetting::Describe(TypeInfo<LanguageSetting>& type) {
    type.Base<LanguageGlobalSetting>();
    type.Field("overrideGlobalSetting", &LanguageSetting::overrideGlobalSetting);
}

// The original measures and font are left out of the description, since RecordOriginals fills them
// at run time.
void LocalizationTextManager::TextAndKey::Describe(TypeInfo<TextAndKey>& type) {
    type.Field("text", &TextAndKey::text);
    type.Field("key", &TextAndKey::key);
    type.Field("languageSettings", &TextAndKey::languageSettings);
}

void LocalizationTextManager::Describe(TypeInfo<LocalizationTextManager>& type) {
    type.Field("EnableGlobalSetting", &LocalizationTextManager::EnableGlobalSetting);
    type.Field("FollowSystem", &LocalizationTextManager::FollowSystem);
    type.Field("languageGlobalSettings", &LocalizationTextManager::languageGlobalSettings);
    type.Field("textAndKeys", &LocalizationTextManager::textAndKeys);
    type.Operation("SetText", &LocalizationTextManager::SetText);
}

Asset<Font> LocalizationTextManager::DefaultJPFont() {
    return ResourcesLoader::LoadFont("GenEiChikugoMin2-R");
}

Asset<Font> LocalizationTextManager::DefaultKrFont() {
    return ResourcesLoader::LoadFont("NotoSerifKR-ExtraLight");
}

Asset<Font> LocalizationTextManager::DefaultEnFont() {
    return ResourcesLoader::LoadFont("TitilliumWeb-Light");
}

void LocalizationTextManager::SetTextFont(Text& text, Asset<Font> originalFont,
                                          LanguageEnum language) {
    switch (language) {
        case LanguageEnum::zh_cn:
        case LanguageEnum::zh_tw:
            return text.SetFont(std::move(originalFont));
        case LanguageEnum::ja_jp:
            return text.SetFont(DefaultJPFont());
        case LanguageEnum::ko_kr:
            return text.SetFont(DefaultKrFont());
        // Languages not listed above, such as de_de or pl_pl, share the English font.
        default:
            return text.SetFont(DefaultEnFont());
    }
}

void LocalizationTextManager::OnStart() {
    if (GameManager::Instance) {
        Start(FollowGameLanguage());
    } else if (FollowSystem) {
        // With neither a game manager nor FollowSystem, this is skipped too and the texts stay as
        // the scene has them.
        RecordOriginals();
        SetText(LocalizationManager::GetSystemLanguage());
    }
}

Routine LocalizationTextManager::FollowGameLanguage() {
    // SetText calls value() on this optional, which throws while it is empty, so the routine waits
    // for it to be filled.
    co_await Until([] { return GameManager::Instance->localizationManager.has_value(); });
    RecordOriginals();
    SetText(GameManager::Instance->Language());
    // Subscribing last means that a language change cannot reach SetText before the originals are
    // recorded.
    GameManager::Instance->OnSetLanguage.Add(this, &LocalizationTextManager::SetText);
}

void LocalizationTextManager::RecordOriginals() {
    for (TextAndKey& entry : textAndKeys) {
        if (!entry.text) {
            entry.text = GetNode().GetComponent<Text>();
        }
        entry.originalSize = entry.text->FontSize;
        entry.originalLineSpacing = entry.text->LineSpacing;
        entry.originalScale = entry.text->GetNode().LocalScale();
        entry.originalFont = entry.text->GetFont();
    }
}

void LocalizationTextManager::SetText(LanguageEnum language) {
    const Ref<GameManager> game = GameManager::Instance;
    // Owns the system language's table for the length of this call; the reference below may point
    // into it, so it has to outlive the loop.
    std::optional<LocalizationManager> systemTexts;
    if (!game || FollowSystem) {
        // The requested language is replaced here: with FollowSystem set, SetText(en_us) still
        // shows zh_cn. The file is loaded anew on each such call.
        language = systemTexts.emplace(LocalizationManager::GetSystemLanguage()).Language();
    }
    const LocalizationManager& texts =
        systemTexts ? *systemTexts : game->localizationManager.value();

    for (const TextAndKey& entry : textAndKeys) {
        // With a game the font changes even for an entry whose key has no text. Without one, only
        // Show touches the font.
        if (game) {
            SetTextFont(*entry.text, entry.originalFont, language);
        }
        // A missing or empty text leaves the widget's earlier string and measures in place.
        if (std::string value = texts.GetValue(entry.key); !value.empty()) {
            Show(entry, std::move(value), language);
        }
    }
}

void LocalizationTextManager::Show(const TextAndKey& entry, std::string value,
                                   LanguageEnum language) const {
    Text& text = *entry.text;
    text.SetText(std::move(value));
    if (const auto shade = text.GetNode().GetComponent<RandomShadeText>()) {
        shade->TextInit();
    }
    // A setting, once found, decides alone, and the recorded measures below are restored only when
    // there is none.
    if (const LanguageGlobalSetting* setting = SettingOf(entry, language)) {
        Apply(*setting, text);
        return;
    }
    text.FontSize = entry.originalSize;
    text.LineSpacing = entry.originalLineSpacing;
    text.GetNode().SetLocalScale(entry.originalScale);
    SetTextFont(text, entry.originalFont, language);
}

// Chooses between the entry's own setting and the shared one; null means that neither applies.
// With EnableGlobalSetting off, only the entry's own list counts. With it on, an own setting wins
// only if overrideGlobalSetting is set; otherwise the shared list is used, even if it has nothing
// for the language.
const LocalizationTextManager::LanguageGlobalSetting* LocalizationTextManager::SettingOf(
    const TextAndKey& entry, LanguageEnum language) const {
    const LanguageSetting* own = EntryFor(entry.languageSettings, language);
    if (!EnableGlobalSetting || (own != nullptr && own->overrideGlobalSetting)) {
        return own;
    }
    return EntryFor(languageGlobalSettings, language);
}

}  // namespace shell
