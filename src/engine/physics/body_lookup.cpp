#include "engine/physics/body_lookup.h"

#include "engine/scene/scenes.h"

namespace engine {

Ref<RigidBody> BodyLookup::Of(const Node& node) {
    if (std::exchange(treeVersion, scenes.TreeVersion()) != scenes.TreeVersion()) {
        above.clear();
    }
    if (Ref<RigidBody> own = node.GetComponent<RigidBody>()) {
        return own;
    }
    const Ref<Node> parent = node.Parent();
    if (!parent) {
        return nullptr;
    }
    if (const auto known = above.find(parent.Get()); known != above.end()) {
        return known->second;
    }
    Ref<RigidBody> found = Of(*parent);
    above.emplace(parent.Get(), found);
    return found;
}

}  // namespace engine
