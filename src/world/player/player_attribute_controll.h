#pragma once

#include "world/prelude.h"

namespace world {

/// Overrides whether the figure may jump and walk, for a while.
class PlayerAttributeControll final : public Component {
public:
    static void Describe(TypeInfo<PlayerAttributeControll>& type);

    /// After Duration the two flags are put back as they were, whatever has set them meanwhile.
    void SetPlayerAttribute() { Start(Override()); }

    bool CanJump = false;
    bool CanHorizontalControl = false;
    float Duration = 0;

private:
    Routine Override();
};

}  // namespace world
