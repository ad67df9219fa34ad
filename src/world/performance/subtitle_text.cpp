/*
 * Shows a caption by key and fades it in and out. The key is remembered, so a change of language
 * can look the same line up again. Appear and Disappear share one tween handle and kill the
 * running fade before they start their own, so two fades never compete for the alpha.
 */
#include "world/performance/subtitle_text.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "world/needs/words.h"

namespace world {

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
    // A Text assigned in the scene takes precedence over the one on this node.
    if (!text) {
        text = GetNode().GetComponent<Text>();
    }
}

void SubtitleText::OnStart() {
    Words& words = The<Words>();
    const std::optional<LanguageEnum> language = words.Language();
    if (language) {
        // SetText below passes this font to SetFont, so it has to be stored first.
        originalFont = text->GetFont();
        if (!startKey.empty()) {
            currentKey = startKey;
        }
        words.OnSetLanguage()->Add(this, &SubtitleText::SetText);
        // The direct call applies the present language without waiting for a change.
        SetText(*language);
    }
    // Only a caption with a start key and a known language keeps its alpha here; others stay
    // transparent until Appear.
    if (!language || startKey.empty()) {
        text->SetAlpha(0);
    }
    if (normalSubtitle) {
        Rectangle& box = Rectangle::Of(text->GetNode());
        box.SetWidth(2 * box.Width());
    }
}

void SubtitleText::Appear(std::string key) {
    // ShowCurrentKey reads the stored key, so the key is replaced first.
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
    // The callback captures the text and not `this`, so emptying the line does not rely on this
    // component still existing.
    fade = TweenAlpha(text, 0, duration).OnComplete([line = text] { line->SetText(""); });
}

void SubtitleText::SetText(LanguageEnum language) {
    // Without a key, the words placed in the scene stay, and at most the font changes.
    if (!currentKey.empty()) {
        ShowCurrentKey();
    }
    if (normalSubtitle) {
        The<Words>().SetFont(*text, originalFont, language);
    }
}

void SubtitleText::ShowCurrentKey() {
    text->SetText(The<Words>().Text(currentKey));
}

}  // namespace world
