#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// One or more filled outlines, convex or not, wound either way. A path without area is no fault,
/// and covers nothing.
class PolygonCollider final : public Collider {
public:
    using Outline = std::vector<Vec2>;

    static void Describe(TypeInfo<PolygonCollider>& type);

    /// The first path.
    const Outline& Points() const { return paths.front(); }
    void SetPoints(Outline points) { Reshape(paths.front(), std::move(points)); }
    /// Never none, though the first may be empty.
    const std::vector<Outline>& Paths() const { return paths; }
    void SetPaths(std::vector<Outline> value);

private:
    void AddTo(Shape& shape) const override;

    std::vector<Outline> paths{1};
};

}  // namespace engine
