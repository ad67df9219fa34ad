#pragma once

#include "world/prelude.h"

namespace world {

/// Lets its sprite's colour swell and ebb, again and again.
class SpriteColorFlash final : public Component {
public:
    static void Describe(TypeInfo<SpriteColorFlash>& type);

    /// The first flash starts in the next frame; one that is under way always finishes.
    void SetActive(bool value);

    void OnFrame() override;

    float Duration = 0;
    float WaitTime = 0;
    Color OriginalColor;
    Color TargetColor;

private:
    bool active = false;
    float untilFlash = 0;
};

}  // namespace world
