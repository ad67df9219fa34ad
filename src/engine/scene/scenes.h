#pragma once

#include <array>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/event.h"
#include "engine/core/services.h"
#include "engine/scene/node.h"
#include "engine/scene/type.h"

namespace engine {

class Data;
class PendingScene;

/// The progress of a scene change. A routine waits for it with `co_await Done(load)`.
class SceneLoad {
public:
    explicit SceneLoad(std::weak_ptr<const PendingScene> pending) : pending(std::move(pending)) {}

    /// Also when the load failed, or a later one took its place.
    bool IsDone() const { return pending.expired(); }

private:
    std::weak_ptr<const PendingScene> pending;
};

/// The running scene and the persistent nodes: finds things in them, calls their components in
/// every frame, and changes the scene.
class Scenes final : public Service {
public:
    Scenes();
    ~Scenes() override;

    /// The name of the running scene; empty before the first.
    const std::string& ActiveName() const { return activeName; }
    /// Changes to "Scenes/<name>.yaml" at the frame's end. A wrong file is logged, with its line,
    /// and the running scene stays.
    SceneLoad Load(std::string name);
    /// The same, but the file is read on another thread while the frames go on.
    SceneLoad LoadInBackground(std::string name);

    /// A new top-level node.
    Node& CreateNode(std::string name) { return scene->CreateChild(std::move(name)); }

    // These see active nodes only, unless told otherwise.

    Ref<Node> FindByName(std::string_view name);
    Ref<Node> FindByTag(std::string_view tag);
    std::vector<Ref<Node>> FindAllByTag(std::string_view tag);

    template <typename T>
    Ref<T> FindComponent(Search search = Search::Active) {
        const Ref<T> found = persistent->GetComponentInChildren<T>(search);
        return found ? found : scene->GetComponentInChildren<T>(search);
    }

    template <typename T>
    std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
        if (search == Search::All) {
            std::vector<Ref<T>> found = persistent->GetComponentsInChildren<T>(search);
            for (const Ref<T>& component : scene->GetComponentsInChildren<T>(search)) {
                found.push_back(component);
            }
            return found;
        }
        // It also judges components that are being destroyed, which a Ref reads as absent.
        const auto isKind = [](Component& component) {
            if constexpr (std::is_base_of_v<T, Component>) {
                return true;
            } else if constexpr (std::is_final_v<T>) {
                return typeid(component) == typeid(T);
            } else {
                return dynamic_cast<T*>(&component) != nullptr;
            }
        };
        std::vector<Ref<T>> found;
        for (Component* component : ActiveOfKind(typeid(T), isKind)) {
            // Each is known to be a T, so the cast need not search the class hierarchy again
            // where the language lets it go straight down.
            if constexpr (requires { static_cast<T*>(component); }) {
                found.emplace_back(static_cast<T*>(component));
            } else {
                found.push_back(Ref<Component>(*component).As<T>());
            }
        }
        return found;
    }

    /// The first active component that data which names `named` means, in the order of a walk;
    /// nullptr when there is none.
    Component* FindNamed(const ComponentClass& named);

    /// As Node::Walk, over the persistent nodes and then the scene's.
    template <typename Visit>
    bool Walk(Search search, Visit&& visit) {
        return persistent->Walk(search, visit) || scene->Walk(search, visit);
    }

    /// Calls the operation `method`, with `text`, on the components of the node of that name.
    /// Logs an error when nothing takes it.
    void SendMessage(std::string_view nodeName, std::string_view method, std::string text);

    /// Differs from an earlier reading whenever nodes or components were added, moved or removed.
    uint64_t TreeVersion() const { return treeVersion; }
    /// The same for what `node` and the nodes below it can see: a change to the tree at or below
    /// it, or to what lies above it. A sound made among the persistent nodes leaves a panel's
    /// version as it is.
    uint64_t TreeVersionAt(const Node& node) const;
    /// Whether `node`, or a node above it, has been moved or had its components changed since
    /// TreeVersion() read `version`.
    bool AncestryChangedSince(const Node& node, uint64_t version) const;
    /// Differs from an earlier reading whenever a node that was built may have gained or lost a
    /// component or an ancestor. Nodes made below others, and nodes destroyed, change nothing
    /// above those that stay.
    uint64_t AncestryVersion() const { return ancestryVersion; }
    /// The nameless nodes that hold the top-level nodes which a path at `origin` can name.
    std::array<Node*, 2> RootsSeenFrom(Ref<Node> origin);
    double LoadSecondsOfLastFrame() const { return loadSeconds; }
    /// Grows by one at each scene change.
    uint64_t SceneChanges() const { return sceneChanges; }

    /// Destroys every node.
    void Clear();
    void OnPhase(Phase phase) override;

private:
    friend class Component;
    friend class Node;
    friend class Template;

    struct Doomed {
        Ref<Node> node;
        double time;
    };

    Node& SceneRoot() { return *scene; }
    Node& PersistentRoot() { return *persistent; }
    /// Nodes or components were added, moved or removed at `where`, or anywhere with none.
    void NoteTreeChange(Node& where);
    void NoteTreeChange();
    void NoteAncestryChange() { ++ancestryVersion; }
    /// What lies above the nodes below `where` changed, after NoteTreeChange(where).
    void NoteAncestryChange(Node& where);
    /// `top` and what lies below it were switched on or off, reordered, or taken out: what the
    /// searches keep of them goes, and the rest stays.
    void NoteSearchChange(Node& top);
    void NoteSearchChange(Component& component);
    /// A node's tag went from `before` to `after`.
    void NoteTagChange(std::string_view before, std::string_view after);
    void ForgetTag(std::string_view tag);
    void ForgetSearches();
    void QueueStart(Component& component) { unstarted.emplace_back(component); }
    void DestroyAt(Node& node, float delay);
    void DestroyAtFrameEnd(Component& component) { doomedComponents.emplace_back(component); }
    /// Keeps the memory to the frame's end, since a call into the object may still be running.
    void Bury(std::unique_ptr<Object> object);

    /// The components of a kind that a walk over the active nodes comes to, in its order.
    const std::vector<Component*>& ActiveOfKind(std::type_index kind, bool (*isKind)(Component&));
    /// What `isKind` says of a component, remembered for each class of component: a search made
    /// anew judges every component in the scene, and a change every kind that is kept, and the
    /// cast that judges a base class costs many times more than a look-up.
    bool IsOfKind(bool (*isKind)(Component&), Component& component);
    /// The same for the nodes with that tag.
    const std::vector<Node*>& ActiveTagged(std::string_view tag);

    static std::unique_ptr<Node> MakeRoot(bool isActive);
    static void DestroyChildren(Node& root);
    void StartNewComponents();
    void CallAll(void (Component::*callback)(), Component::Repeated which);
    void DestroyDoomed();
    void ChangeSceneIfReady();
    void ChangeScene(PendingScene& next);

    std::unique_ptr<Node> persistent;
    std::unique_ptr<Node> scene;
    std::string activeName;
    std::shared_ptr<PendingScene> pending;
    double loadSeconds = 0;
    uint64_t sceneChanges = 0;

    /// The components of one kind that a walk over the active nodes comes to.
    struct Kind {
        bool (*isKind)(Component&);
        std::vector<Component*> found;
    };

    /// Fills `found` with the active components of its kind, in scene order.
    void Find(Kind& kind, bool onlyTheFirst);

    uint64_t treeVersion = 1;
    /// The version of the last change that may have touched every node.
    uint64_t wholeTreeVersion = 1;
    uint64_t ancestryVersion = 1;
    /// For each of the repeated callbacks, the components that need it, of the persistent nodes
    /// or of the scene's. A sound's player among the persistent nodes leaves the scene's as they
    /// are, which take a walk over many more nodes to make.
    using CallLists = std::array<std::vector<Component*>, 3>;
    /// What a walk below one top-level node found, which serves until a change at or below it.
    struct Part {
        ObjectId node;
        uint64_t madeAt = 0;
        CallLists ofCallback;
    };
    struct Order {
        uint64_t version = 1;
        uint64_t versionMade = 0;
        CallLists ofCallback;
        // A shake's carrier made at the top level, or a brick moved, leaves the rest of the
        // scene's parts as they were.
        std::unordered_map<const Node*, Part> parts;
    };

    void Remake(Order& order, Node& root);
    static void AddCallbacks(const Node& node, CallLists& lists);

    Order persistentOrder;
    Order sceneOrder;
    // Searches look here instead of walking the tree, which changes far less often than it is
    // searched. A change drops only what it touches: a node made for a puff of dust or a sound
    // leaves the camera's tag and every kind but its own where they are.
    std::map<std::type_index, Kind> kinds;
    struct Judgement {
        bool (*isKind)(Component&);
        const std::type_info* componentClass;
        bool operator==(const Judgement&) const = default;
    };
    struct HashJudgement {
        size_t operator()(const Judgement& judgement) const;
    };
    std::unordered_map<Judgement, bool, HashJudgement> judged;
    // The same for tags. Until a change drops one, a walk has filled in every tag there is, and
    // one that is not here has no node; after it, a tag that is missing takes a walk of its own.
    bool tagsAreComplete = false;
    std::map<std::string, std::vector<Node*>, std::less<>> tags;
    std::vector<Ref<Component>> unstarted;
    std::vector<Doomed> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> buried;
};

}  // namespace engine
