/*
 * Lists a body's fields and operations for the type system, and ties its life to the simulation:
 * creation adds it there, and destruction cuts its proxy loose.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation.h"
#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(TypeInfo<RigidBody>& type) {
    type.Field("Kind", &RigidBody::Kind);
    type.Field("Simulated", &RigidBody::Simulated);
    type.Field("Velocity", &RigidBody::Velocity);
    type.Field("AngularVelocity", &RigidBody::AngularVelocity);
    type.Field("Mass", &RigidBody::Mass);
    type.Field("GravityScale", &RigidBody::GravityScale);
    type.Field("Drag", &RigidBody::Drag);
    type.Field("AngularDrag", &RigidBody::AngularDrag);
    type.Field("FreezeX", &RigidBody::FreezeX);
    type.Field("FreezeY", &RigidBody::FreezeY);
    type.Field("FreezeRotation", &RigidBody::FreezeRotation);
    type.Field("Continuous", &RigidBody::Continuous);
    type.Field("IgnoreWallSeams", &RigidBody::IgnoreWallSeams);
    type.Operation("AddForce", &RigidBody::AddForce);
    type.Operation("AddTorque", &RigidBody::AddTorque);
}

void RigidBody::OnCreate() {
    The<Physics>().simulation->Add(*this);
}

void RigidBody::OnDestroy() {
    // The simulation owns the proxy, so it is not deleted here. CatchUp() erases bodies without an
    // owner, once the colliders have left them.
    if (proxy) {
        proxy->Orphan();
    }
}

}  // namespace engine
