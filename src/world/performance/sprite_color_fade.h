#pragma once

#include "world/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace world {

/// Takes its sprite's colour one step towards another at each cue.
class SpriteColorFade final : public Component {
public:
    static void Describe(TypeInfo<SpriteColorFade>& type);

    void ColorNext();
    void ColorReset();

    void OnStart() override;

    Color TargetColor;
    /// How many steps the whole way takes.
    int Step = 0;
    float Duration = 0;
    /// A cue after the last step goes back to the start.
    bool AutoReset = false;

private:
    Ref<SpriteRenderer> spriteRenderer;
    Color startColor;
    int currentStep = 1;
};

}  // namespace world
