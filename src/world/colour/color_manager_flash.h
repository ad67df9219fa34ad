#pragma once

#include "world/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace world {

/// Swaps the zones a number of times, and tints a sprite so that it stands out after each swap.
class ColorManagerFlash final : public Component {
public:
    static void Describe(TypeInfo<ColorManagerFlash>& type);

    void StartFlash();
    void SpeedUp();

    void OnFrame() override;

    int count = 0;
    float TimeGap = 0;  // seconds between swaps
    Ref<SpriteRenderer> spriteRenderer;
    float SpeedUpDuration = 0;
    float SpeedUpTarget = 0;  // the TimeGap that SpeedUp ends at

private:
    bool active = false;
    float flashTime = 0;
    int flashCount = 0;
};

}  // namespace world
