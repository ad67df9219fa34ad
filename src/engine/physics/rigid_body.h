#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class BodyProxy;

enum class BodyType {
    Dynamic,    // moved by gravity, forces and contacts
    Kinematic,  // moved by its velocity alone
    Static,     // not moved by the solver
};

constexpr std::string_view EnumNames(BodyType) {
    return "Dynamic Kinematic Static";
}

/// Lets the solver move a node, with the colliders on and below it as one piece. The fields may
/// be set at any time, and moving the node puts the body there.
class RigidBody final : public Component {
public:
    static void Describe(TypeInfo<RigidBody>& type);

    // These act during the next physics step.
    void AddForce(Vec2 force) { pendingForce += force; }
    void AddForceAt(Vec2 force, Vec2 worldPoint) { pendingPushes.push_back({force, worldPoint}); }
    /// Counter-clockwise.
    void AddTorque(float torque) { pendingTorque += torque; }

    BodyType Kind = BodyType::Dynamic;
    /// While clear, the body keeps its place and velocity, and its colliders take no part in
    /// contacts or queries.
    bool Simulated = true;
    Vec2 Velocity{0};
    float AngularVelocity = 0;  // degrees per second
    float Mass = 1;
    float GravityScale = 1;
    float Drag = 0;
    float AngularDrag = 0.05f;
    bool FreezeX = false;
    bool FreezeY = false;
    bool FreezeRotation = false;
    /// No body tunnels through ground; a continuous one does not through other bodies either.
    bool Continuous = false;
    /// For a round body that slides along walls: the seams between their colliders do not brake it.
    bool IgnoreWallSeams = false;

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class BodyProxy;

    struct Push {
        Vec2 force;
        Vec2 point;
    };

    Vec2 pendingForce{0};
    float pendingTorque = 0;
    std::vector<Push> pendingPushes;
    BodyProxy* proxy = nullptr;
};

}  // namespace engine
