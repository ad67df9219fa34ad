#pragma once

#include <unordered_map>

#include "engine/physics/rigid_body.h"

namespace engine {

class Scenes;

/// Finds the RigidBody on a node or the nearest above it, as Node::GetComponentInParent does, but
/// remembers what it found above each node until the tree changes: after any change, every
/// collider asks again, and most of them share their parents.
class BodyLookup {
public:
    explicit BodyLookup(const Scenes& scenes) : scenes(scenes) {}

    Ref<RigidBody> Of(const Node& node);

private:
    const Scenes& scenes;
    uint64_t treeVersion = 0;
    std::unordered_map<const Node*, Ref<RigidBody>> above;
};

}  // namespace engine
