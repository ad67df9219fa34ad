/*
 * Gives the collider an outline of one disc, centred on zero because the shape's matrix already
 * holds the offset.
 */
#include "engine/physics/circle_collider.h"

#include "engine/physics/shape.h"
#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(CircleCollider);

void CircleCollider::Describe(TypeInfo<CircleCollider>& type) {
    type.Base<Collider>();
    type.Property("Radius", &CircleCollider::Radius, &CircleCollider::SetRadius);
}

void CircleCollider::AddTo(Shape& shape) const {
    shape.AddCircle({0, 0}, radius);
}

}  // namespace engine
