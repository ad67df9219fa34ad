/*
 * Gives the collider a rectangular outline whose size can be set as a property.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/shape.h"
#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(TypeInfo<BoxCollider>& type) {
    type.Base<Collider>();
    type.Property("Size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::AddTo(Shape& shape) const {
    // The shape's matrix already holds the offset, so the centre stays zero.
    shape.AddBox({0, 0}, size);
}

}  // namespace engine
