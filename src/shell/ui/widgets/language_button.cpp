#include "shell/ui/widgets/language_button.h"

#include "engine/scene/type_info.h"
#include "engine/ui/text.h"
#include "shell/ui/localization_manager.h"

namespace shell {

REGISTER_COMPONENT(LanguageButton);

void LanguageButton::Describe(TypeInfo<LanguageButton>& type) {
    type.Base<Button>();
    type.Property("Value", &LanguageButton::Value, &LanguageButton::SetValue);
    type.Operation("MoveNext", &LanguageButton::MoveNext);
}

void LanguageButton::SetValue(LanguageEnum value) {
    language = value;
    const Ref<Text> name = GetNode().FindChild("Frame/Text_Language")->GetComponent<Text>();
    name->SetText(LocalizationManager::LanguageMap().at(language));
}

void LanguageButton::MoveNext() {
    const auto next = LanguageEnum((static_cast<int>(language) + 1) % LANGUAGECOUNT);
    SetValue(next == LanguageEnum::zh_cn ? LanguageEnum::zh_tw : next);
}

}  // namespace shell
