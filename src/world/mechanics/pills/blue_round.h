#pragma once

#include "world/performance/appearable.h"

namespace engine {
class SpriteRenderer;
}

namespace world {

/// A disc that gathers itself out of a blot, and then turns blue.
class BlueRound final : public Component, public IAppearable {
public:
    static void Describe(TypeInfo<BlueRound>& type);

    void Appear() override;
    void Disappear() override { Disappear(Duration); }
    /// It is gone at once, and takes `duration` to be ready to appear from nothing again.
    void Disappear(float duration);

    void OnLoad() override;
    void OnStart() override;

    float MaxDistortion = 0;
    float Duration = 0;
    float ColorChangeDuration = 0;
    bool DisappearOnAwake = false;
    Color FinalBlueColor;

private:
    Ref<SpriteRenderer> sprite;
};

}  // namespace world
