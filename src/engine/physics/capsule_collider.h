#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Two discs with a box between them, along the longer side of its size. Unlike a box, it slides
/// over the seams between other colliders.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeInfo<CapsuleCollider>& type);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Reshape(size, value); }
    /// The box's share of the discs' width. Below 1, its corners cannot catch on a wall.
    float Waist() const { return waist; }
    void SetWaist(float value) { Reshape(waist, value); }
    /// How far the lower end is drawn in. A walker that is held at its height by rays lifts it
    /// while it stands, or the crest of a slope can trap it.
    float FootLift() const { return footLift; }
    void SetFootLift(float value) { Reshape(footLift, value); }

private:
    void AddTo(Shape& shape) const override;

    Vec2 size{0.5f, 1};
    float waist = 1;
    float footLift = 0;
};

}  // namespace engine
