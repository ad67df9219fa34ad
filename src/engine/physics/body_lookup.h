#pragma once

#include <unordered_map>

#include "engine/physics/rigid_body.h"

namespace engine {

class Scenes;

/// Finds the RigidBody on a node or the nearest above it, as Node::GetComponentInParent does, but
/// remembers what it found above each node until what lies above nodes changes: after such a
/// change, every collider asks again, and most of them share their parents. Nodes that are only
/// made or destroyed change nothing that it remembers.
class BodyLookup {
public:
    explicit BodyLookup(const Scenes& scenes) : scenes(scenes) {}

    Ref<RigidBody> Of(const Node& node);

private:
    /// What was found above a node, which another node may later have in its memory.
    struct Found {
        ObjectId node;
        Ref<RigidBody> body;
    };

    const Scenes& scenes;
    uint64_t ancestryVersion = 0;
    std::unordered_map<const Node*, Found> above;
};

}  // namespace engine
