#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

namespace engine {

/// A shape at a place in the world, and the questions that can be asked of it there.
class PlacedShape {
public:
    /// An upright box.
    static PlacedShape Box(Vec2 centre, Vec2 size);

    /// Also to be called after `shape` was changed.
    void MoveTo(const b2Transform& place);
    const b2Transform& Pose() const { return pose; }
    const Rect& Bounds() const { return bounds; }

    bool Contains(Vec2 point) const;
    bool Overlaps(const PlacedShape& other) const;
    // These take a unit direction, or none with distance 0, and leave the hit's collider absent.
    std::optional<Hit> HitByRay(Vec2 origin, Vec2 direction, float distance) const;
    std::optional<Hit> HitBySweep(const PlacedShape& moving, Vec2 direction, float distance) const;

    Shape shape;

private:
    /// Whether piece `index` may meet the area at all. The margin allows for the rounding of
    /// tests that are exact but for it, and for what the tests add to an edge or keep apart.
    bool MayMeet(size_t index, const Rect& area, float margin) const;

    b2Transform pose{b2Vec2(0, 0), b2Rot(0)};
    Rect bounds;
    /// Around each piece, in the order of the pieces: a long outline is mostly far from any
    /// query, and these spare it a test of each piece.
    std::vector<Rect> pieceBounds;
};

}  // namespace engine
