/*
 * Builds a capsule's outline from two discs and the box between them, laid out along the longer
 * side of its size.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/physics/shape.h"
#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(TypeInfo<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Property("Size", &CapsuleCollider::Size, &CapsuleCollider::SetSize);
    type.Property("Waist", &CapsuleCollider::Waist, &CapsuleCollider::SetWaist);
    type.Property("FootLift", &CapsuleCollider::FootLift, &CapsuleCollider::SetFootLift);
}

void CapsuleCollider::AddTo(Shape& shape) const {
    const Vec2 along = size.y >= size.x ? Vec2(0, 1) : Vec2(1, 0);
    const Vec2 across{along.y, along.x};
    const float width = glm::dot(size, across);
    const float reach = (glm::dot(size, along) - width) / 2;
    // Size (0.5, 1) gives width 0.5 and reach 0.25, so the foot is at -0.25, or at -0.05 with a
    // lift of 0.2. The cap at reach keeps the foot from passing the upper disc.
    const float foot = std::min(footLift - reach, reach);
    shape.AddCircle(along * reach, width / 2);
    shape.AddCircle(along * foot, width / 2);
    shape.AddBox(along * (reach + foot) / 2.f, along * (reach - foot) + across * width * waist);
}

}  // namespace engine
