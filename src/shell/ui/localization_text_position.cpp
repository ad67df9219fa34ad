/*
 * Moves and resizes text rectangles by language. OnStart records each rectangle's place and size,
 * applies the current language and subscribes SetText to later changes; without a game manager it
 * does none of this. SetText applies an entry's setting for the language or, where there is none,
 * puts the recorded values back.
 */
#include "shell/ui/localization_text_position.h"

#include "engine/scene/type_info.h"
#include "engine/ui/text.h"
#include "shell/flow/game_manager.h"
#include "shell/ui/per_language.h"

namespace shell {
namespace {

using Setting = LocalizationTextPosition::LanguageSetting;

// A zero leaves that side alone, which lets the frame cases below pass 0 for the axis that their
// margins already determine.
void Resize(Rectangle& area, float width, float height) {
    if (width != 0) {
        area.SetWidth(width);
    }
    if (height != 0) {
        area.SetHeight(height);
    }
}

void Apply(const Setting& setting, Rectangle& area) {
    using enum LocalizationTextPosition::TransformType;
    switch (setting.transformType) {
        case AnchorPoint:
            // A Position of (0, 0) counts as not given, so the rectangle keeps its place.
            if (setting.Position != Vec2(0)) {
                area.SetAnchoredPosition(setting.Position);
            }
            Resize(area, setting.width, setting.height);
            break;
        case AnchorFrame:
            // Margins are given as distances inward, while the upper right offset grows outward,
            // hence the minus signs: left 10 and right 20 become the offsets 10 and -20.
            area.SetOffsets({setting.left, setting.down}, {-setting.right, -setting.up});
            break;
        case AnchorFrameHorizontal:
            // The vertical place is set first, so that the offsets read back in the next call
            // already belong to it and are written back unchanged. Only the horizontal margins are
            // new there.
            area.SetAnchoredPosition({area.AnchoredPosition().x, setting.Position.y});
            area.SetOffsets({setting.left, area.LowerLeftOffset().y},
                            {-setting.right, area.UpperRightOffset().y});
            Resize(area, 0, setting.height);
            break;
        // The same steps with the axes exchanged: x and width come from the setting as place and
        // size, and y comes from the margins.
        case AnchorFrameVertical:
            area.SetAnchoredPosition({setting.Position.x, area.AnchoredPosition().y});
            area.SetOffsets({area.LowerLeftOffset().x, setting.down},
                            {area.UpperRightOffset().x, -setting.up});
            Resize(area, setting.width, 0);
            break;
    }
}

}  // namespace

REGISTER_COMPONENT(LocalizationTextPosition);

void LocalizationTextPosition::LanguageSetting::Describe(TypeInfo<LanguageSetting>& type) {
    type.Field("language", &LanguageSetting::language);
    type.Field("transformType", &LanguageSetting::transformType);
    type.Field("Position", &LanguageSetting::Position);
    type.Field("up", &LanguageSetting::up);
    type.Field("down", &LanguageSetting::down);
    type.Field("left", &LanguageSetting::left);
    type.Field("right", &LanguageSetting::right);
    type.Field("width", &LanguageSetting::width);
    type.Field("height", &LanguageSetting::height);
}

void LocalizationTextPosition::TextAndPosition::Describe(TypeInfo<TextAndPosition>& type) {
    type.Field("text", &TextAndPosition::text);
    type.Field("languageSettings", &TextAndPosition::languageSettings);
}

void LocalizationTextPosition::Describe(TypeInfo<LocalizationTextPosition>& type) {
    type.Field("textAndPositions", &LocalizationTextPosition::textAndPositions);
    type.Operation("SetText", &LocalizationTextPosition::SetText);
}

void LocalizationTextPosition::OnStart() {
    if (!GameManager::Instance) {
        return;
    }
    // This has to run before the first SetText, which would otherwise change the rectangles before
    // they are recorded.
    for (TextAndPosition& entry : textAndPositions) {
        const Rectangle& area = entry.text->GetRectangle();
        entry.originalPosition = area.AnchoredPosition();
        entry.originalWidth = area.Width();
        entry.originalHeight = area.Height();
    }
    SetText(GameManager::Instance->Language());
    GameManager::Instance->OnSetLanguage.Add(this, &LocalizationTextPosition::SetText);
}

void LocalizationTextPosition::SetText(LanguageEnum language) {
    for (const TextAndPosition& entry : textAndPositions) {
        Rectangle& area = entry.text->GetRectangle();
        if (const LanguageSetting* setting = EntryFor(entry.languageSettings, language)) {
            Apply(*setting, area);
        } else {
            // Undoes whatever the setting of a previous language did to place and size.
            area.SetAnchoredPosition(entry.originalPosition);
            area.SetSize({entry.originalWidth, entry.originalHeight});
        }
    }
}

}  // namespace shell
