#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class ColliderProxy;
class RigidBody;
class Shape;

/// Base of the shapes that block, touch and answer queries. A collider belongs to the nearest
/// RigidBody on or above its node. Without one it is ground, which pushes and carries bodies when
/// its node moves. Anything about it may change at any time, and counts at once for queries.
class Collider : public Component {
public:
    static void Describe(TypeInfo<Collider>& type);

    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { Reshape(offset, value); }

    /// Absent for ground.
    Ref<RigidBody> Body() const;
    /// Whether the two meet as they stand now, whatever their layers. A collider that is switched
    /// off, or whose body is not simulated, touches and contains nothing.
    bool IsTouching(const Collider& other) const;
    bool Contains(Vec2 worldPoint) const;
    /// Whether it meets an upright box, as Physics::OverlapBox would find it but whatever its
    /// layer: that asks every collider.
    bool OverlapsBox(Vec2 centre, Vec2 size) const;
    /// In the world.
    Rect Bounds() const;

    /// A trigger reports what overlaps it, and blocks nothing.
    bool IsTrigger = false;
    /// Two surfaces rub with the geometric mean of their frictions.
    float Friction = 0.4f;
    /// 0 to 1; the higher of two surfaces holds.
    float Bounce = 0;

    void OnCreate() final;
    void OnDestroy() final;

protected:
    /// Sets a field that the outline depends on. Setting what it holds already costs nothing.
    template <typename T>
    void Reshape(T& field, T value) {
        if (field != value) {
            field = std::move(value);
            ++outlineVersion;
        }
    }

private:
    friend class ColliderProxy;

    /// Adds the outline, in the node's space and without the offset.
    virtual void AddTo(Shape& shape) const = 0;
    /// Up to date, or nullptr while the collider takes no part.
    const ColliderProxy* Present() const;

    Vec2 offset{0};
    uint32_t outlineVersion = 1;
    ColliderProxy* proxy = nullptr;
};

}  // namespace engine
