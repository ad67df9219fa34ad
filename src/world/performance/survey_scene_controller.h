#pragma once

#include <vector>

#include "world/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace world {

/// The set piece in which lips, a seesaw, a cross and an eye fade into one another.
class SurveySceneController final : public Component {
public:
    enum class Mode { LipMode, SeesawMode, XMode, EyeMode };

    static void Describe(TypeInfo<SurveySceneController>& type);

    void SwitchMode(Mode targetMode);
    void Shrink(float scale);
    /// Makes the cross flicker, until StopTweenkle.
    void Xtweenkle();
    void StopTweenkle() { twinkle.Stop(); }

    void OnStart() override;

    float SwitchTime = 0.5f;
    float XTweenkleInterval = 0.1f;
    float ShrinkTime = 0.5f;
    Mode curMode = Mode::LipMode;
    /// One node for each mode, in the order of Mode.
    std::vector<Ref<Node>> entitysArray;

private:
    Node& EntityOf(Mode mode) const { return *entitysArray.at(static_cast<size_t>(mode)); }
    std::vector<Ref<SpriteRenderer>> SpritesOf(Mode mode) const;
    void Fade(Mode mode, float alpha);
    Routine Twinkle();

    RoutineHandle twinkle;
};

constexpr std::string_view EnumNames(SurveySceneController::Mode) {
    return "LipMode SeesawMode XMode EyeMode";
}

}  // namespace world
