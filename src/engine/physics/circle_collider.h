#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A disc around the offset. Under an uneven scale it stays round, and takes the larger factor.
class CircleCollider final : public Collider {
public:
    static void Describe(TypeInfo<CircleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    void AddTo(Shape& shape) const override;

    float radius = 0.5f;
};

}  // namespace engine
