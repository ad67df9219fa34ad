#pragma once

#include <vector>

#include "shell/prelude.h"
#include "shell/ui/language.h"

namespace engine {
class Text;
}

namespace shell {

/// Gives texts a rectangle of their own in the languages that need one.
class LocalizationTextPosition final : public Component {
public:
    /// Along which axes the rectangle is given by its margins, and not by a place and a size.
    enum class TransformType {
        AnchorPoint,
        AnchorFrame,
        AnchorFrameHorizontal,
        AnchorFrameVertical
    };

    struct LanguageSetting {
        static void Describe(TypeInfo<LanguageSetting>& type);

        LanguageEnum language{};
        TransformType transformType{};
        Vec2 Position{0};
        float up = 0;
        float down = 0;
        float left = 0;
        float right = 0;
        /// 0 keeps that size.
        float width = 0;
        float height = 0;
    };

    struct TextAndPosition {
        static void Describe(TypeInfo<TextAndPosition>& type);

        Ref<Text> text;
        std::vector<LanguageSetting> languageSettings;

        Vec2 originalPosition{0};
        float originalWidth = 0;
        float originalHeight = 0;
    };

    static void Describe(TypeInfo<LocalizationTextPosition>& type);

    void SetText(LanguageEnum language);

    void OnStart() override;

    std::vector<TextAndPosition> textAndPositions;
};

constexpr std::string_view EnumNames(LocalizationTextPosition::TransformType) {
    return "AnchorPoint AnchorFrame AnchorFrameHorizontal AnchorFrameVertical";
}

}  // namespace shell
