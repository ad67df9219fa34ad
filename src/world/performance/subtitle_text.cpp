#include "world/performance/subtitle_text.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "shell/flow/game_manager.h"
#include "shell/ui/localization_manager.h"
#include "shell/ui/localization_text_manager.h"

namespace world {

using shell::GameManager;

REGISTER_COMPONENT(SubtitleText);

void SubtitleText::Describe(TypeInfo<SubtitleText>& type) {
    using Self = SubtitleText;
    type.Field("text", &Self::text);
    type.Field("duration", &Self::duration);
    type.Field("startKey", &Self::startKey);
    type.Field("normalSubtitle", &Self::normalSubtitle);
    type.Query("currentKey", &Self::currentKey);
    type.Operation(
        "Appear", +[](Self& self) { self.Appear(); });
    type.Operation(
        "Appear", +[](Self& self, std::string key) { self.Appear(std::move(key)); });
    type.Operation("Disappear", &Self::Disappear);
    type.Operation("SetText", &Self::SetText);
}

void SubtitleText::OnLoad() {
    if (!text) {
        text = GetNode().GetComponent<Text>();
    }
}

void SubtitleText::OnStart() {
    const Ref<GameManager> game = GameManager::Instance;
    if (game) {
        originalFont = text->GetFont();
        if (!startKey.empty()) {
            currentKey = startKey;
        }
        game->OnSetLanguage.Add(this, &SubtitleText::SetText);
        SetText(game->Language());
    }
    if (!game || startKey.empty()) {
        text->SetAlpha(0);
    }
    if (normalSubtitle) {
        Rectangle& box = Rectangle::Of(text->GetNode());
        box.SetWidth(2 * box.Width());
    }
}

void SubtitleText::Appear(std::string key) {
    currentKey = std::move(key);
    ShowCurrentKey();
    Appear();
}

void SubtitleText::Appear() {
    // A fade-out that ran on would empty the new line when it ends.
    fade.Kill();
    text->SetAlpha(0);
    fade = TweenAlpha(text, 1, duration);
}

void SubtitleText::Disappear() {
    fade.Kill();
    fade = TweenAlpha(text, 0, duration).OnComplete([line = text] { line->SetText(""); });
}

void SubtitleText::SetText(shell::LanguageEnum language) {
    if (!currentKey.empty()) {
        ShowCurrentKey();
    }
    if (normalSubtitle) {
        shell::LocalizationTextManager::SetTextFont(*text, originalFont, language);
    }
}

void SubtitleText::ShowCurrentKey() {
    text->SetText(GameManager::Instance->localizationManager->GetValue(currentKey));
}

}  // namespace world
