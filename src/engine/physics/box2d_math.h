#pragma once

#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace engine {

/// Beyond this, floats are too coarse for the solver.
constexpr float PhysicsRange = 1e4f;

/// Box2D aborts on NaN and infinity, so every number from outside is tested on its way in.
inline bool IsUsable(float value) {
    return std::abs(value) <= PhysicsRange;
}

inline bool IsUsable(Vec2 value) {
    return IsUsable(value.x) && IsUsable(value.y);
}

template <typename T>
T UsableOrZero(T value) {
    return IsUsable(value) ? value : T(0);
}

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline b2Vec2 ToBox2D(Vec2 value) {
    return {value.x, value.y};
}

inline Vec2 FromBox2D(b2Vec2 value) {
    return {value.x, value.y};
}

inline b2AABB ToBox2D(const Rect& rect) {
    return {ToBox2D(rect.min), ToBox2D(rect.max)};
}

inline Rect FromBox2D(const b2AABB& box) {
    return {FromBox2D(box.lowerBound), FromBox2D(box.upperBound)};
}

inline Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

inline Rect Joined(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

inline Rect BoundsOf(const b2Shape& shape, const b2Transform& pose) {
    b2AABB box;
    shape.ComputeAABB(&box, pose, 0);
    return FromBox2D(box);
}

/// Of a body that has fixtures.
inline Rect BoundsOf(const b2Body& body) {
    const b2Fixture* fixture = body.GetFixtureList();
    Rect bounds = BoundsOf(*fixture->GetShape(), body.GetTransform());
    while ((fixture = fixture->GetNext())) {
        bounds = Joined(bounds, BoundsOf(*fixture->GetShape(), body.GetTransform()));
    }
    return bounds;
}

}  // namespace engine
