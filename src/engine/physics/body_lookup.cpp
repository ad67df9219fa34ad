/*
 * Climbs from a node to the nearest RigidBody by recursion, and notes the answer for each parent
 * on the way, so that siblings climb their shared path only once.
 */
#include "engine/physics/body_lookup.h"

#include "engine/scene/scenes.h"

namespace engine {

Ref<RigidBody> BodyLookup::Of(const Node& node) {
    if (std::exchange(ancestryVersion, scenes.AncestryVersion()) != scenes.AncestryVersion()) {
        above.clear();
    }
    if (Ref<RigidBody> own = node.GetComponent<RigidBody>()) {
        return own;
    }
    const Ref<Node> parent = node.Parent();
    if (!parent) {
        return nullptr;
    }
    if (const auto known = above.find(parent.Get());
        known != above.end() && known->second.node == parent.Id()) {
        return known->second.body;
    }
    Ref<RigidBody> found = Of(*parent);
    // Null is remembered as well, so a branch without a body is not climbed again.
    above.insert_or_assign(parent.Get(), Found{parent.Id(), found});
    return found;
}

}  // namespace engine
