/*
 * Holds a rectangle's size; a changed size raises the outline version, by which the collider's
 * proxy knows to call AddTo again.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A rectangle around the offset.
class BoxCollider final : public Collider {
public:
    static void Describe(TypeInfo<BoxCollider>& type);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Reshape(size, value); }

private:
    void AddTo(Shape& shape) const override;

    Vec2 size{1};
};

}  // namespace engine
