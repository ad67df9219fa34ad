#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "world/needs/language.h"
#include "world/prelude.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace world {

/// A line on the screen that fades in and out, and follows the game's language.
class SubtitleText final : public Component {
public:
    static void Describe(TypeInfo<SubtitleText>& type);

    void Appear(std::string key);
    /// Fades in the text that it holds.
    void Appear();
    void Disappear();
    void SetText(LanguageEnum language);

    void OnLoad() override;
    void OnStart() override;

    /// The text on this node, unless another is named.
    Ref<Text> text;
    /// Of each fade.
    float duration = 0;
    /// Makes it a fixed caption, shown from the start at the text's own alpha.
    std::string startKey;
    /// It takes each language's font, and its box is made twice as wide.
    bool normalSubtitle = true;

private:
    void ShowCurrentKey();

    Asset<Font> originalFont;
    std::string currentKey;
    Tween fade;
};

}  // namespace world
