#pragma once

#include "world/prelude.h"

namespace world {

/// A well around x = 0 whose walls close in, and muffle the pills below, as the figure climbs.
class WellShrink final : public Component {
public:
    static void Describe(TypeInfo<WellShrink>& type);

    /// Puts the walls at the width that was last worked out.
    void SetWidth();

    void OnStart() override;
    void OnFrame() override;

    /// Each has a sprite with its pivot in the middle.
    Ref<Node> WellLeft;
    Ref<Node> WellRight;
    Ref<Node> WellBottom;
    Ref<Node> PlayerTransform;
    /// The heights above the bottom at which the walls meet, and at which they begin to move.
    float WellHeight = 0;
    float StartOffset = 0;
    float MinAudioVolumn = 0;
    float MaxAudioVolumn = 0;
    bool IsMapWithPlayer = false;

private:
    float MaxWellWidth = 0;
    float curWellWidth = 0;
};

}  // namespace world
