/*
 * Keeps the tree of nodes in order: who owns whom, which nodes count as active, and how nodes and
 * components enter and leave. Ownership runs downwards through unique_ptr lists, while `parent` is
 * a plain pointer back up that must change together with the list. A change to the tree or to a
 * flag is reported to Scenes through its Note... calls, and moves, flag changes and destruction
 * end up in RefreshActivity(), which first settles the flags and then calls the components. Those
 * calls can run code that changes the tree again, so liveness is checked afterwards where it
 * matters.
 */
#include "engine/scene/node.h"

#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"

namespace engine {
namespace {

/// Takes `item` out of the list that owns it.
template <typename T>
std::unique_ptr<T> Release(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    // `item` must be in the list, as the result of the search is used unchecked. The pointer is
    // moved out before the erase, which would otherwise delete the object.
    const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> released = std::move(*place);
    owners.erase(place);
    return released;
}

}  // namespace

// "at", "rotation" and "scale" are relative to the parent, while "position", "x" and "y" are in
// the world.
void Node::Describe(TypeInfo<Node>& type) {
    type.Property("name", &Node::Name, &Node::SetName);
    type.Property("tag", &Node::Tag, &Node::SetTag);
    type.Property("active", &Node::IsActive, &Node::SetActive);
    type.Query("activeInScene", &Node::IsActiveInScene);
    type.Query("childCount", &Node::ChildCount);
    type.Query("layer", &Node::Layer);
    // Reading "layer" gives the number, but writing it goes through the project, which turns the
    // data into one.
    type.Operation(
        "layer",
        +[](Node& node, const Data& layer) { node.SetLayer(The<Project>().ReadLayer(layer)); });

    type.Property("at", &Node::LocalPosition, &Node::SetLocalPosition);
    type.Property("rotation", &Node::LocalRotation, &Node::SetLocalRotation);
    type.Property("scale", &Node::LocalScale, &Node::SetLocalScale);
    type.Property("position", &Node::Position, &Node::SetPosition);
    type.Property(
        "x", [](Node& node) { return node.Position().x; }, &Node::SetX);
    type.Property(
        "y", [](Node& node) { return node.Position().y; }, &Node::SetY);

    type.Operation("SetActive", &Node::SetActive);
    // Data gets the variant that keeps the world pose, unlike SetParent() in C++, which keeps the
    // local one.
    type.Operation("SetParent", &Node::SetParentKeepingPlace);
    type.Operation("Destroy", &Node::Destroy);
}

void Node::SetLayer(int value) {
    if (value < 0 || value > 31) {
        throw std::out_of_range("a layer is a number from 0 to 31");
    }
    layer = value;
}

std::string Node::Path() const {
    // The root adds just its empty name, so a top-level "Door" yields "/Door".
    if (parent == nullptr) {
        return name;
    }
    return parent->Path() + "/" + name;
}

void Node::SetActive(bool value) {
    // The flag can change without any effect on activeInScene: below an inactive parent,
    // RefreshActivity() finds nothing new and calls no component.
    if (std::exchange(active, value) != value) {
        The<Scenes>().NoteSearchChange(*this);
    }
    RefreshActivity();
}

void Node::Destroy() {
    The<Scenes>().DestroyAt(*this, 0);
}

void Node::DestroyAfter(float seconds) {
    The<Scenes>().DestroyAt(*this, seconds);
}

void Node::DestroyNow() {
    // Set before anything else, so that a component whose End() destroys this node again returns
    // here. The flag also makes RefreshActivity() turn the whole tree inactive.
    if (std::exchange(dying, true) || !Id().IsAlive()) {
        return;
    }
    // Every component hears of the end while the others can still be reached.
    RefreshActivity();
    for (Component* component : ComponentsInTree()) {
        component->End();
    }
    if (!Id().IsAlive()) {
        return;  // one of them destroyed a node above this one
    }
    // Nodes and components are retired while the tree is still whole, and only then does it leave
    // its parent, with ownership passing to Scenes.
    Walk(Search::All, [](Node& node) {
        node.Retire();
        for (const auto& component : node.components) {
            component->Retire();
        }
        return false;
    });
    The<Scenes>().Bury(Detach());
}

void Node::MakePersistent() {
    MoveUnder(The<Scenes>().PersistentRoot());
}

Ref<Node> Node::Parent() const {
    // The root is kept from callers: a node directly below it reports no parent.
    return parent != nullptr && parent->parent != nullptr ? parent : nullptr;
}

void Node::SetParent(Ref<Node> newParent) {
    MoveUnder(newParent ? *newParent : The<Scenes>().SceneRoot());
}

void Node::SetParentKeepingPlace(Ref<Node> newParent) {
    // Read before the move, since all three depend on the old parent.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = Scale();
    SetParent(newParent);
    const Vec2 inherited = parent->Scale();
    // A world scale of 2 below a parent scaled by 4 becomes a local scale of 0.5. With a zero in
    // the parent's scale there is nothing to divide by, and the local scale stays.
    if (inherited.x != 0 && inherited.y != 0) {
        SetLocalScale(scale / inherited);
    }
    SetPosition(position);
    SetRotation(rotation);
    // Its pose before the step was in the old parent's space, and it must not glide from there.
    stepOfLastMove = -1;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> refs;
    refs.reserve(children.size());
    for (const auto& child : children) {
        refs.emplace_back(*child);
    }
    return refs;
}

Ref<Node> Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        // The first child with a matching name settles the search. For "A/B" it is asked for "B",
        // and a later sibling also named "A" is not tried.
        if (child->name == path.substr(0, slash)) {
            return slash == path.npos ? Ref(*child) : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Node::SetTag(std::string value) {
    if (value != tag) {
        const std::string before = std::exchange(tag, std::move(value));
        The<Scenes>().NoteTagChange(before, tag);
    }
}

Node& Node::CreateChild(std::string childName) {
    Node& child = *children.emplace_back(new Node(std::move(childName)));
    child.parent = this;
    // Copied without a refresh: a new node has its own flag set and no components to tell, so its
    // state is its parent's.
    child.activeInScene = activeInScene;
    The<Scenes>().NoteTreeChange(*this);
    return child;
}

int Node::SiblingIndex() const {
    if (parent == nullptr) {
        return 0;
    }
    const auto& siblings = parent->children;
    return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

void Node::SetSiblingIndex(int index) {
    if (parent == nullptr) {
        return;
    }
    auto& siblings = parent->children;
    std::unique_ptr<Node> self = Release(siblings, *this);
    // The size is taken after the removal. Among three siblings an index of 9 becomes 2, which is
    // last again.
    siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), std::move(self));
    The<Scenes>().NoteTreeChange(*this);
    The<Scenes>().NoteSearchChange(*this);
}

bool Node::IsBeingMade() const {
    // Only the top node of a copy carries `unborn`, so those below must look upwards.
    return unborn || (parent != nullptr && parent->IsBeingMade());
}

bool Node::IsOrIsBelow(const Node& other) const {
    return this == &other || (parent != nullptr && parent->IsOrIsBelow(other));
}

// Does not refresh the component, so that NodeBuilder can attach it first and fill its fields
// later. Adopt() is the way to add one that starts at once.
Component& Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    Scenes& scenes = The<Scenes>();
    scenes.NoteTreeChange(*this);
    // A copy of a template that is being made has nothing below it yet that could have looked up
    // at it.
    if (!IsBeingMade()) {
        scenes.NoteAncestryChange(*this);
    }
    Component& attached = *components.emplace_back(std::move(component));
    scenes.NoteSearchChange(attached);
    return attached;
}

void Node::Adopt(std::unique_ptr<Component> component) {
    Attach(std::move(component)).Refresh();
}

void Node::Remove(Component& component) {
    The<Scenes>().NoteTreeChange(*this);
    The<Scenes>().NoteAncestryChange(*this);
    The<Scenes>().NoteSearchChange(component);
    component.End();
    // End() may have destroyed this node and the component with it, in which case there is nothing
    // left to release.
    if (component.Id().IsAlive()) {
        component.Retire();
        The<Scenes>().Bury(Release(components, component));
    }
}

// Gathers the list, parents first, before anything is called. Walk() must not meet a changing
// tree, and the callers run component code that may change it.
std::vector<Component*> Node::ComponentsInTree() {
    std::vector<Component*> all;
    Walk(Search::All, [&](Node& node) {
        for (const auto& component : node.components) {
            all.push_back(component.get());
        }
        return false;
    });
    return all;
}

std::unique_ptr<Node> Node::Detach() {
    // Both notes are given while the node still hangs in its old place, because afterwards nothing
    // links it to the nodes above. It must have a parent, so this is not for the root.
    The<Scenes>().NoteTreeChange(*this);
    The<Scenes>().NoteSearchChange(*this);
    std::unique_ptr<Node> self = Release(parent->children, *this);
    parent = nullptr;
    return self;
}

void Node::MoveUnder(Node& newParent) {
    if (&newParent == parent || !Id().IsAlive()) {
        return;
    }
    // Tested before anything changes, so a refused move leaves the tree as it was. Moving A below
    // its own grandchild would cut both off from the root in a ring of owners.
    if (newParent.IsOrIsBelow(*this)) {
        throw std::invalid_argument("a node cannot be moved below itself");
    }
    // The node becomes the last child. Detach() has cleared `parent`, so it is set again before
    // the notes for the new place.
    newParent.children.push_back(Detach());
    parent = &newParent;
    The<Scenes>().NoteTreeChange(*this);
    The<Scenes>().NoteAncestryChange(*this);
    stepOfLastMove = -1;
    InvalidateMatrix();
    // Comes last, so that components called from here find the new parent and a matrix that will
    // be worked out afresh.
    RefreshActivity();
}

void Node::RefreshActivity() {
    // Flags first and calls second, so that each component finds the whole tree in its new state.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) {
        // Reads the flag as it is now, not as it was when the list was made, since an earlier
        // component's Refresh() may have changed it.
        if (!component->node->activeInScene) {
            component->StopAllRoutines();
        }
        component->Refresh();
    }
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool now = active && !unborn && !dying && (parent == nullptr || parent->activeInScene);
    // When this node's state stays the same, so does that of all below, and the walk can stop.
    // This relies on each change of a flag being followed by a refresh from that node.
    if (std::exchange(activeInScene, now) == now) {
        return;
    }
    for (const auto& component : components) {
        affected.push_back(component.get());
    }
    for (const auto& child : children) {
        child->SpreadActivity(affected);
    }
}

}  // namespace engine
