#pragma once

#include <optional>

#include "shell/prelude.h"
#include "world/colour/color_type.h"

namespace world {
class Player;
}

namespace shell {

/// Brings the figure back after a fall: at the last reborn point if the level has set one, or else
/// by loading the level again.
class LevelManager final : public Component {
public:
    static void Describe(TypeInfo<LevelManager>& type);

    void SetRebornPosition(Ref<Node> place);
    // Without either, the zones keep the colour they had at the fall.
    void SetRebornColorRed() { SetRebornColor(world::ColorType::Red); }
    void SetRebornColorBlack() { SetRebornColor(world::ColorType::Black); }

    void OnStart() override;
    void OnFrame() override;

    /// The figure's starting place is the first reborn point.
    bool SetRebornOnAwake = false;
    /// Sorts the platforms anew twice a second, for a level in which they change zones.
    bool AutoFreshColor = false;

private:
    void SetRebornColor(world::ColorType color);
    void Reload();

    Ref<world::Player> player;
    Vec2 rebornPosition{0};
    /// A reborn point has been set.
    bool fakeReloadFlag = false;
    world::ColorType rebornColor = world::ColorType::Red;
    /// A reborn colour has been chosen.
    bool rebornColorFlag = false;
    float refreshTime = 0;
};

}  // namespace shell
