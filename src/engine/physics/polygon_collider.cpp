/*
 * Hands each path to the Shape as a polygon of its own, and keeps the list of paths from ever
 * being empty.
 */
#include "engine/physics/polygon_collider.h"

#include "engine/physics/shape.h"
#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(PolygonCollider);

void PolygonCollider::Describe(TypeInfo<PolygonCollider>& type) {
    type.Base<Collider>();
    type.Property("Points", &PolygonCollider::Points, &PolygonCollider::SetPoints);
    type.Property("Paths", &PolygonCollider::Paths, &PolygonCollider::SetPaths);
}

void PolygonCollider::SetPaths(std::vector<Outline> value) {
    // Points() and SetPoints() use paths.front(), which needs a path to be there.
    if (value.empty()) {
        value.emplace_back();
    }
    Reshape(paths, std::move(value));
}

void PolygonCollider::AddTo(Shape& shape) const {
    for (const Outline& path : paths) {
        shape.AddPolygon(path);
    }
}

}  // namespace engine
