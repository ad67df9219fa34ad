/*
 * Resolves the paths by which data names nodes. The start of a path picks a first node, and the
 * remaining names are then followed one by one from there. The helpers share one string_view and
 * cut off what they have used, so what is left in it is still to be resolved.
 */
#include "engine/scene/node_path.h"

#include "engine/scene/scenes.h"

namespace engine {
namespace {

Ref<Node> FindBelow(Node& top, std::string_view name, Search search) {
    // A direct child comes before deeper nodes, which a depth-first walk alone would not ensure.
    if (const Ref<Node> child = top.FindChild(name);
        child && (child->IsActive() || search == Search::All)) {
        return child;
    }
    Ref<Node> found;
    top.Walk(search, [&](Node& node) {
        if (&node != &top && node.Name() == name) {
            found = node;
        }
        return static_cast<bool>(found);
    });
    return found;
}

Ref<Node> FindNearest(std::string_view name, Ref<Node> origin) {
    // From a lamp in a room, "Door" is sought below the lamp, then as the lamp itself, then below
    // the room, then as the room.
    for (Ref<Node> scope = origin; scope; scope = scope->Parent()) {
        if (const Ref<Node> found = FindBelow(*scope, name, Search::All)) {
            return found;
        }
        if (scope->Name() == name) {
            return scope;
        }
    }
    // Without an origin, all roots are searched for an active node before an inactive one is
    // accepted.
    for (const Search search : {origin ? Search::All : Search::Active, Search::All}) {
        for (Node* root : The<Scenes>().RootsSeenFrom(origin)) {
            if (const Ref<Node> found = FindBelow(*root, name, search)) {
                return found;
            }
        }
    }
    return nullptr;
}

Ref<Node> FindTopLevel(std::string_view name, Ref<Node> origin) {
    for (Node* root : The<Scenes>().RootsSeenFrom(origin)) {
        if (const Ref<Node> found = root->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

/// Cuts the first name off `path`.
std::string_view TakeName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // "A/B" leaves "B". The last name has no slash after it, and the minimum keeps the cut within
    // the text.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

Ref<Node> FindStart(std::string_view& path, Ref<Node> origin) {
    if (path.starts_with('/')) {
        path.remove_prefix(1);
        return FindTopLevel(TakeName(path), origin);
    }
    // A leading dot is left in the path, for the loop in FindNode() to read as its first step.
    return path.starts_with('.') ? origin : FindNearest(TakeName(path), origin);
}

}  // namespace

Ref<Node> FindNode(std::string_view path, Ref<Node> origin) {
    Ref<Node> node = FindStart(path, origin);
    while (node && !path.empty()) {
        const std::string_view name = TakeName(path);
        // Top-level nodes have no Parent(), so "../Door" from one of them looks for "Door" at the
        // top level. A ".." that ends the path there gives an absent node.
        if (name == ".." && !node->Parent() && !path.empty()) {
            node = FindTopLevel(TakeName(path), origin);
        } else if (name == "..") {
            node = node->Parent();
        } else if (name != ".") {
            node = FindBelow(*node, name, Search::All);
        }
    }
    return node;
}

}  // namespace engine
