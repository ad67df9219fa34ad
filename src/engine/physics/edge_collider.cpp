/*
 * Keeps an open line's points for the physics shape, taking new ones whole or one by one.
 */
#include "engine/physics/edge_collider.h"

#include "engine/physics/shape.h"
#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(EdgeCollider);

void EdgeCollider::Describe(TypeInfo<EdgeCollider>& type) {
    type.Base<Collider>();
    type.Property("Points", &EdgeCollider::Points, &EdgeCollider::SetPoints);
}

void EdgeCollider::CopyPoints(std::span<const Vec2> value) {
    // The loop below indexes points by the length of value, so the lengths must agree first.
    if (points.size() != value.size()) {
        SetPoints({value.begin(), value.end()});
    }
    for (size_t i = 0; i < value.size(); ++i) {
        Reshape(points[i], value[i]);
    }
}

void EdgeCollider::AddTo(Shape& shape) const {
    shape.AddLine(points);
}

}  // namespace engine
