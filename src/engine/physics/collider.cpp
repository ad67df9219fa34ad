/*
 * Ties a collider to the simulation for its lifetime and answers queries about it. Each query goes
 * through Present, which refreshes the proxy first, so changes since the last step count.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation.h"
#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(Collider);

void Collider::Describe(TypeInfo<Collider>& type) {
    type.Property("Offset", &Collider::Offset, &Collider::SetOffset);
    type.Field("IsTrigger", &Collider::IsTrigger);
    type.Field("Friction", &Collider::Friction);
    type.Field("Bounce", &Collider::Bounce);
}

Ref<RigidBody> Collider::Body() const {
    // The proxy keeps the body it found until the ancestry changes; without a proxy the tree is
    // searched.
    return proxy ? proxy->Body() : GetNode().GetComponentInParent<RigidBody>();
}

bool Collider::IsTouching(const Collider& other) const {
    const ColliderProxy* own = Present();
    const ColliderProxy* theirs = other.Present();
    return own && theirs && own->Placed().Overlaps(theirs->Placed());
}

bool Collider::Contains(Vec2 worldPoint) const {
    const ColliderProxy* own = Present();
    return own && own->Placed().Contains(worldPoint);
}

bool Collider::OverlapsBox(Vec2 centre, Vec2 size) const {
    const ColliderProxy* own = Present();
    return own && IsUsable(centre) && own->Placed().Overlaps(PlacedShape::Box(centre, size));
}

Rect Collider::Bounds() const {
    const ColliderProxy* own = Present();
    // A collider that takes no part still has a place: an empty rectangle at its offset.
    return own ? own->Placed().Bounds() : Rect::Around(GetNode().ToWorld(offset), {0, 0});
}

void Collider::OnCreate() {
    The<Physics>().simulation->Add(*this);
}

void Collider::OnDestroy() {
    if (proxy) {
        // This comes first, since Orphan drops the fixtures and cuts the link between proxy and
        // collider.
        The<Physics>().simulation->ReportEndOf(*this);
        proxy->Orphan();
    }
}

const ColliderProxy* Collider::Present() const {
    return proxy && proxy->Refresh() ? proxy : nullptr;
}

}  // namespace engine
