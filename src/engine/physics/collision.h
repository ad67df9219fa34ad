#pragma once

#include <span>

#include "engine/physics/collider.h"

namespace engine {

/// A place in the world where two solid colliders meet.
struct ContactPoint {
    Vec2 point{0};
    /// Away from the other collider: up, for a body that lies on the ground.
    Vec2 normal{0};
};

/// Two solid colliders in contact, as one of them sees it. Valid during the callback only.
struct Collision {
    Collider& own;
    Collider& other;
    /// At least one, except when the contact ends.
    std::span<const ContactPoint> contacts;
};

}  // namespace engine
