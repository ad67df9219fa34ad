#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "world/prelude.h"

namespace world {

class Player;

/// A named move of one node.
struct PositionSetter {
    static void Describe(TypeInfo<PositionSetter>& type);

    void Move() const;

    std::string name;
    Vec2 Position{0};
    Ref<Node> Target;
    /// At 0 the target is there at once.
    float Duration = 0;
    /// `Position` counts from where the target is.
    bool Relative = false;
    Ease ease = Ease::OutQuad;
};

using PositionSetters = std::vector<PositionSetter>;

/// Keeps a performance going: a figure that falls is put straight back, with no fade.
class PerformanceDirector final : public Component {
public:
    static void Describe(TypeInfo<PerformanceDirector>& type);

    void ChangeRevivePoint(Ref<Node> place) { RevivePosition = place->Position(); }
    /// Makes every move of that name.
    void SetPosition(const std::string& name);

    void OnStart() override;

    Vec2 RevivePosition{0};
    PositionSetters positionSetters;

private:
    void Revive();

    Ref<Player> player;
};

}  // namespace world
