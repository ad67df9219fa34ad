#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Whether a search looks at inactive nodes.
enum class Search { Active, All };

/// A named place in a scene, which owns components and child nodes. Positions are in world units
/// with y up; angles are in degrees, counter-clockwise.
class Node final : public Object {
public:
    static void Describe(TypeInfo<Node>& type);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value);
    int Layer() const { return layer; }
    void SetLayer(int value);
    /// "/Parent/Child".
    std::string Path() const override;

    /// The node's own flag.
    bool IsActive() const { return active; }
    /// The node and all above it are active.
    bool IsActiveInScene() const { return activeInScene; }
    /// The components below hear of it at once.
    void SetActive(bool value);

    /// At the frame's end.
    void Destroy();
    /// After `seconds` of scaled time, whether or not the node is active by then.
    void DestroyAfter(float seconds);
    /// References to the node read as absent when this returns.
    void DestroyNow();
    /// Makes this a top-level node that survives scene changes.
    void MakePersistent();

    // The tree.

    /// Absent for a top-level node.
    Ref<Node> Parent() const;
    /// An absent parent means the scene's top level. The local transform is kept.
    void SetParent(Ref<Node> newParent);
    void SetParentKeepingPlace(Ref<Node> newParent);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    std::vector<Ref<Node>> Children() const;
    /// The direct child of that name, or the node at a path such as "A/B"; active or not.
    Ref<Node> FindChild(std::string_view path) const;
    Node& CreateChild(std::string childName);
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);
    bool IsOrIsBelow(const Node& other) const;

    /// Calls `visit` for this node and those below it, parents first, until it returns true.
    /// Search::Active leaves out the inactive ones below. It must not change the tree.
    template <typename Visit>
    bool Walk(Search search, Visit&& visit) {
        if (visit(*this)) {
            return true;
        }
        for (const auto& child : children) {
            if ((child->active || search == Search::All) && child->Walk(search, visit)) {
                return true;
            }
        }
        return false;
    }

    // Components. T may be a base class or an interface.

    /// On an active node the component is created and enabled before this returns.
    template <typename T>
    T& AddComponent() {
        T* component = Component::Make<T>();
        Adopt(std::unique_ptr<Component>(component));
        return *component;
    }

    template <typename T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (Ref<T> found = Ref<Component>(*component).As<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }

    /// On this node or below it.
    template <typename T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) {
        Ref<T> found;
        Walk(search, [&](Node& node) { return static_cast<bool>(found = node.GetComponent<T>()); });
        return found;
    }

    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) {
        std::vector<Ref<T>> found;
        Walk(search, [&](Node& node) {
            node.CollectComponents(found);
            return false;
        });
        return found;
    }

    /// On this node or the nearest above it.
    template <typename T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || parent == nullptr ? found : parent->GetComponentInParent<T>();
    }

    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(index); }

    // The transform. "Local" is relative to the parent; the rest is in the world.

    Vec2 LocalPosition() const { return local.position; }
    void SetLocalPosition(Vec2 position);
    /// As it was set, so that it can run past a whole turn.
    float LocalRotation() const { return local.rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return localScale; }
    void SetLocalScale(Vec2 scale);

    Vec2 Position() const { return Matrix().origin; }
    void SetPosition(Vec2 position);
    void SetX(float x) { SetPosition({x, Position().y}); }
    void SetY(float y) { SetPosition({Position().x, y}); }
    void Translate(Vec2 offset) { SetPosition(Position() + offset); }
    /// In [0, 360).
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the scales from the top down, which leaves out any shear.
    Vec2 Scale() const;

    /// From this node's space to the world.
    const Affine& Matrix() const;
    Vec2 ToWorld(Vec2 localPoint) const { return Matrix().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return Matrix().Inverse().Point(worldPoint); }
    /// Differs from an earlier reading whenever Matrix() may have changed since.
    uint32_t MatrixVersion() const;

    /// Matrix() for drawing: what moved or turned in the last physics step is placed between
    /// that step's start and end, so that it glides at any refresh rate.
    Affine DrawnMatrix() const;

private:
    friend class NodeBuilder;
    friend class Scenes;

    struct Pose {
        Vec2 position{0};
        float rotation = 0;
    };

    explicit Node(std::string name) : name(std::move(name)) {}

    template <typename T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (Ref<T> match = Ref<Component>(*component).As<T>()) {
                found.push_back(match);
            }
        }
    }

    /// Whether this is part of a copy of a template that is not yet born.
    bool IsBeingMade() const;
    Component& Attach(std::unique_ptr<Component> component);
    void Adopt(std::unique_ptr<Component> component);
    void Remove(Component& component);
    std::vector<Component*> ComponentsInTree();
    std::unique_ptr<Node> Detach();
    void MoveUnder(Node& newParent);
    /// Works out activeInScene anew from here down, and tells the components.
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void NoteMove();
    void InvalidateMatrix();
    bool MovedInLastStep(int64_t lastStep) const;

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    bool activeInScene = false;
    /// Still being built, and so inactive whatever its flag says.
    bool unborn = false;
    bool dying = false;

    /// Top-level nodes hang under a nameless root, which is the only node without a parent.
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Pose local;
    Vec2 localScale{1};
    Pose beforeStep;
    int64_t stepOfLastMove = -1;
    mutable Affine matrix;
    mutable uint32_t matrixVersion = 0;
    mutable bool matrixIsStale = true;
    /// The tree's version at the last change at or below this node.
    uint64_t treeStamp = 0;
    /// The same for the last change to what lies above the nodes below this one: it was moved,
    /// or its components changed.
    uint64_t ancestryStamp = 0;
};

}  // namespace engine
