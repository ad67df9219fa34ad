#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// An open line through its points, which blocks from both sides and has no inside.
class EdgeCollider final : public Collider {
public:
    static void Describe(TypeInfo<EdgeCollider>& type);

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value) { Reshape(points, std::move(value)); }
    /// The same into the room it already has, for a line that moves in every step.
    void CopyPoints(std::span<const Vec2> value);

private:
    void AddTo(Shape& shape) const override;

    std::vector<Vec2> points;
};

}  // namespace engine
