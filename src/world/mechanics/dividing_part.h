#pragma once

#include <vector>

#include "world/colour/color_type.h"
#include "world/prelude.h"

namespace engine {
class BoxCollider;
class EdgeCollider;
}  // namespace engine

namespace world {

class Player;

/// One colour of a dividing brick. While the boundary crosses it, only the portion in the other
/// colour's zone has an outline: a cup that is open towards the boundary, with a lip on each side
/// for the figure to stand on while the boundary's own edge is switched off.
class DividingPart final : public Component {
public:
    static constexpr std::string_view Tag = "DividingPart";

    static void Describe(TypeInfo<DividingPart>& type);

    /// Gives the trigger and the three outlines their size, with the length along y.
    void Shape(float width, float length);

    void OnCreate() override;
    void OnFrame() override;

    world::ColorType ColorType = world::ColorType::Red;
    // Points 2 and 3 of these are the far end; the other four lie on the boundary.
    Ref<EdgeCollider> UpCollider;
    Ref<EdgeCollider> DownCollider;
    /// The whole outline.
    Ref<EdgeCollider> Collision;
    Ref<BoxCollider> BoxColliderTrigger;
    float Length = 0;

private:
    void CutAt(const EdgeCollider& boundary);
    void StayWhole();
    /// Where the boundary crosses the part's own y axis.
    float LocalHeightOf(const EdgeCollider& boundary) const;

    std::vector<Ref<EdgeCollider>> ColorManagerTriggers;
    Ref<Player> player;
};

}  // namespace world
