#pragma once

#include <optional>
#include <vector>

#include "world/prelude.h"

namespace engine {
class PolygonCollider;
}

namespace world {

class ColoredBrick;

/// Cuts its node's polygon out of another, wherever the two overlap. Both must be wound the same
/// way. It makes a notch, or takes off a corner or an end; it cannot cut the target in two.
class ColliderMixer final : public Component {
public:
    static void Describe(TypeInfo<ColliderMixer>& type);
    /// Where the segments a-b and c-d meet. Parallel ones never do.
    static std::optional<Vec2> IntersectionPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

    void OnStart() override;
    void OnFrame() override;

    /// The target.
    Ref<PolygonCollider> colliderOther;
    /// Flashes at the first cut; optional.
    Ref<ColoredBrick> FlashColordBrick;
    /// The target is tagged as a coloured brick while it is being cut, and untagged otherwise.
    bool TargetSetLayer = false;

private:
    /// A cut under way.
    struct Splice {
        std::vector<Vec2> setPoints;
        /// The shape's corners that lie in the target and are not in `setPoints` yet.
        std::vector<Vec2> inside;
        /// How far the target's corners have moved along `setPoints`.
        int shift = 0;
        /// The shape's outline has entered the target, and has not left it yet.
        bool isOpen = false;
    };

    /// Absent when the outline cannot be cut.
    std::optional<std::vector<Vec2>> Cut() const;
    /// Splices in where the shape's edge from `from` to `to` crosses the target's outline.
    bool SpliceCrossings(Splice& splice, Vec2 from, Vec2 to) const;
    void DropIfCovered(Splice& splice, int corner) const;
    Vec2 TargetCorner(int corner) const;

    /// A trigger that keeps the target's uncut outline.
    Ref<PolygonCollider> colliderBcopy;
    Ref<PolygonCollider> colliderA;
    /// The target's uncut outline, backwards.
    std::vector<Vec2> pointsB;
};

}  // namespace world
