/*
 * Keeps two node trees, the persistent nodes and the current scene, and runs them through the
 * frame. OnPhase starts new components, calls the repeated callbacks in tree order and, at the end
 * of the frame, destroys what is doomed, swaps in a scene that is ready and frees buried memory.
 * Searches by tag and class are answered from kept lists of raw pointers, which the Note and
 * Forget methods drop when something changes. Version stamps on the nodes tell which callback
 * lists have to be made again.
 */
#include "engine/scene/scenes.h"

#include <bit>

#include "base/log.h"
#include "engine/core/stopwatch.h"
#include "engine/core/time.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/pending_scene.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

/// An operation without a parameter takes a message too, and drops its text.
BoundMember FindReceiver(Component& component, std::string_view method) {
    const Type& type = component.GetType();
    // Where both forms exist, the one that takes the text wins.
    const BoundMember withText = type.Find(component.Described(), method, 1);
    return withText ? withText : type.Find(component.Described(), method, 0);
}

void FreeMemory(std::vector<std::unique_ptr<Object>>& buried) {
    // Routines go first, since the destructors of their locals may still use their component.
    The<RoutineRunner>().FreeEnded();
    buried.clear();
}

}  // namespace

Scenes::Scenes() : persistent(MakeRoot(true)), scene(MakeRoot(true)) {}

Scenes::~Scenes() = default;

// Nothing changes before the end of the frame, when the deferred read runs inside ChangeScene. A
// later request replaces one that is still pending.
SceneLoad Scenes::Load(std::string name) {
    pending = std::make_shared<PendingScene>(std::move(name), false);
    return SceneLoad(pending);
}

// Replacing a request whose background read is still running can block here, since the last owner
// of a std::async future waits for its task.
SceneLoad Scenes::LoadInBackground(std::string name) {
    pending = std::make_shared<PendingScene>(std::move(name), true);
    return SceneLoad(pending);
}

Ref<Node> Scenes::FindByName(std::string_view name) {
    Ref<Node> found;
    Walk(Search::Active, [&](Node& node) { return node.Name() == name && (found = node); });
    return found;
}

Ref<Node> Scenes::FindByTag(std::string_view tag) {
    const std::vector<Node*>& found = ActiveTagged(tag);
    return found.empty() ? nullptr : Ref<Node>(*found.front());
}

std::vector<Ref<Node>> Scenes::FindAllByTag(std::string_view tag) {
    std::vector<Ref<Node>> found;
    // Copied into Refs, because the kept list holds raw pointers and may be dropped by the next
    // change.
    for (Node* node : ActiveTagged(tag)) {
        found.emplace_back(*node);
    }
    return found;
}

const std::vector<Node*>& Scenes::ActiveTagged(std::string_view tag) {
    // With nothing listed yet, one walk lists every tag in use, and from then on a tag without a
    // list is known to have no active node.
    if (tags.empty() && !tagsAreComplete) {
        Walk(Search::Active, [&](Node& node) {
            if (!node.Tag().empty()) {
                tags[node.Tag()].push_back(&node);
            }
            return false;
        });
        tagsAreComplete = true;
    }
    if (const auto found = tags.find(tag); found != tags.end()) {
        return found->second;
    }
    static const std::vector<Node*> none;
    if (tagsAreComplete) {
        return none;
    }
    // Some lists were dropped and others are still good, so only the tag asked for is searched
    // again. If "A" changed, "B" keeps its list.
    std::vector<Node*>& found = tags[std::string(tag)];
    Walk(Search::Active, [&](Node& node) {
        if (node.Tag() == tag) {
            found.push_back(&node);
        }
        return false;
    });
    return found;
}

void Scenes::NoteTagChange(std::string_view before, std::string_view after) {
    ForgetTag(before);
    ForgetTag(after);
}

void Scenes::ForgetTag(std::string_view tag) {
    if (tag.empty()) {
        return;
    }
    if (const auto found = tags.find(tag); found != tags.end()) {
        tags.erase(found);
    }
    // Needed even when no list was erased: a node that has just received a new tag would otherwise
    // be missed, as ActiveTagged would take the absent list to mean no nodes.
    tagsAreComplete = false;
}

const std::vector<Component*>& Scenes::ActiveOfKind(std::type_index kind,
                                                    bool (*isKind)(Component&)) {
    const auto [entry, isNew] = kinds.try_emplace(kind, Kind{isKind, {}});
    // An empty result is kept as well, so a search that finds nothing costs one walk until a
    // matching component changes.
    if (isNew) {
        Find(entry->second, false);
    }
    return entry->second.found;
}

Component* Scenes::FindNamed(const ComponentClass& named) {
    // Only the first is kept, so the walk ends there, and the managers that bindings mostly name
    // are among the persistent nodes, which come first. A change drops it as it would a list.
    const auto [entry, isNew] = kinds.try_emplace(*named.namedKey, Kind{named.isNamed, {}});
    if (isNew) {
        Find(entry->second, true);
    }
    return entry->second.found.empty() ? nullptr : entry->second.found.front();
}

void Scenes::Find(Kind& kind, bool onlyTheFirst) {
    Walk(Search::Active, [&](Node& node) {
        for (int i = 0; i < node.ComponentCount(); ++i) {
            if (IsOfKind(kind.isKind, node.ComponentAt(i))) {
                kind.found.push_back(&node.ComponentAt(i));
                if (onlyTheFirst) {
                    return true;
                }
            }
        }
        return false;
    });
}

void Scenes::NoteSearchChange(Node& top) {
    // Beyond a few nodes, a walk to find what they touch costs more than the searches do anew.
    constexpr int LargestChange = 64;
    // Up to 64 active nodes are handled one by one; the 65th ends the walk, and all lists are
    // dropped instead.
    int seen = 0;
    const bool isLarge = top.Walk(Search::Active, [&](Node& node) {
        if (++seen > LargestChange) {
            return true;
        }
        ForgetTag(node.Tag());
        for (int i = 0; i < node.ComponentCount(); ++i) {
            NoteSearchChange(node.ComponentAt(i));
        }
        return false;
    });
    if (isLarge) {
        ForgetSearches();
    }
}

void Scenes::NoteSearchChange(Component& component) {
    std::erase_if(kinds,
                  [&](const auto& entry) { return IsOfKind(entry.second.isKind, component); });
}

// The answer is remembered for each pair of predicate and class and is not dropped by
// ForgetSearches, so a predicate may depend only on the component's class and never on its state.
bool Scenes::IsOfKind(bool (*isKind)(Component&), Component& component) {
    // A class whose type_info is not unique has two entries here, both right.
    const auto [entry, isNew] = judged.try_emplace(Judgement{isKind, &typeid(component)}, false);
    if (isNew) {
        entry->second = isKind(component);
    }
    return entry->second;
}

size_t Scenes::HashJudgement::operator()(const Judgement& judgement) const {
    const auto judge = reinterpret_cast<uintptr_t>(judgement.isKind);
    const auto componentClass = reinterpret_cast<uintptr_t>(judgement.componentClass);
    return std::hash<uintptr_t>()(judge * 31 + componentClass);
}

void Scenes::ForgetSearches() {
    kinds.clear();
    tags.clear();
    tagsAreComplete = false;
}

void Scenes::SendMessage(std::string_view nodeName, std::string_view method, std::string text) {
    const Ref<Node> node = FindByName(nodeName);
    const Data argument = Data::Scalar(std::move(text));
    bool taken = false;
    for (const auto& component :
         node ? node->GetComponents<Component>() : std::vector<Ref<Component>>()) {
        // Tested again at each turn, since an earlier receiver may have destroyed this component.
        const BoundMember operation = component ? FindReceiver(*component, method) : BoundMember{};
        if (operation) {
            // Set before the call, so an operation that throws still counts as having taken the
            // message.
            taken = true;
            Guarded(component.Get(), [&] {
                operation.member->Apply(operation.object, {&argument, 1}, {node});
            });
        }
    }
    if (!taken) {
        base::LogError("nothing on a node \"{}\" takes the message \"{}\"", nodeName, method);
    }
}

// Gives the two trees in which to look for a name, nearest first: a persistent origin yields
// persistent then scene, any other origin its own root then persistent, and no origin starts at
// the scene.
std::array<Node*, 2> Scenes::RootsSeenFrom(Ref<Node> origin) {
    // The scene comes first, so that the many small parts of the persistent nodes hide no name.
    Node* root = origin ? origin.Get() : scene.get();
    while (root->parent != nullptr) {
        root = root->parent;
    }
    // A scene that is being built must not bind to the one that it is about to replace.
    return {root, root == persistent.get() ? scene.get() : persistent.get()};
}

void Scenes::Clear() {
    pending.reset();
    // Repeated until both trees are empty, because callbacks run by the destruction may add new
    // nodes.
    while (scene->ChildCount() + persistent->ChildCount() > 0) {
        DestroyChildren(*scene);
        DestroyChildren(*persistent);
    }
    ForgetSearches();
    FreeMemory(buried);
}

void Scenes::OnPhase(Phase phase) {
    switch (phase) {
        case Phase::BeginFrame:
            StartNewComponents();
            break;
        case Phase::PhysicsStep:
            CallAll(&Component::OnPhysicsStep, Component::Repeated::PhysicsStep);
            break;
        case Phase::Frame:
            CallAll(&Component::OnFrame, Component::Repeated::Frame);
            break;
        case Phase::LateFrame:
            CallAll(&Component::OnLateFrame, Component::Repeated::LateFrame);
            break;
        case Phase::EndFrame: {
            // The order matters: the old scene is buried by the change, freed by FreeMemory, and
            // only then are its assets held by the cache alone, which ReleaseUnused requires. A
            // load that failed leaves the count as it was and releases nothing.
            const uint64_t changesBefore = sceneChanges;
            DestroyDoomed();
            ChangeSceneIfReady();
            FreeMemory(buried);
            // What only the scene that ended used goes with it, as the shaders of its materials,
            // and with them all that the graphics driver compiled for them.
            if (sceneChanges != changesBefore)
                The<Resources>().ReleaseUnused();
            break;
        }
        default:
            break;
    }
}

void Scenes::DestroyAt(Node& node, float delay) {
    // At time 12 a delay of 0.5 is due at 12.5. Without a delay the time is 0, which is due at the
    // next DestroyDoomed.
    doomedNodes.push_back({node, delay > 0 ? The<Time>().Now() + delay : 0});
}

// Takes ownership but keeps the memory until FreeMemory, so that pointers to the object stay
// readable for the rest of the frame.
void Scenes::Bury(std::unique_ptr<Object> object) {
    buried.push_back(std::move(object));
}

// Stamps the node and everything above it with a new version. If a callback list was made at
// version 7 and a node deep under child B changes, B gets stamp 8 and is walked again, while its
// siblings keep their lists.
void Scenes::NoteTreeChange(Node& where) {
    ++treeVersion;
    Node* top = &where;
    top->treeStamp = treeVersion;
    while (top->parent != nullptr) {
        top = top->parent;
        top->treeStamp = treeVersion;
    }
    ++(top == persistent.get() ? persistentOrder : sceneOrder).version;
}

// Uses the present version without raising it, so the stamp is news only to readers whose version
// is older.
void Scenes::NoteAncestryChange(Node& where) {
    where.ancestryStamp = treeVersion;
    NoteAncestryChange();
}

// Newest change that concerns this node: its own stamp covers what lies below it, and the ancestry
// stamps cover what happened to the nodes above. With an own stamp of 5 and a parent's ancestry
// stamp of 9 the result is 9.
uint64_t Scenes::TreeVersionAt(const Node& node) const {
    uint64_t version = std::max(node.treeStamp, wholeTreeVersion);
    for (const Node* above = node.parent; above != nullptr; above = above->parent) {
        version = std::max(version, above->ancestryStamp);
    }
    return version;
}

// Unlike TreeVersionAt, this counts the node's own ancestry stamp and ignores changes below it.
bool Scenes::AncestryChangedSince(const Node& node, uint64_t version) const {
    if (wholeTreeVersion > version) {
        return true;
    }
    for (const Node* at = &node; at != nullptr; at = at->parent) {
        if (at->ancestryStamp > version) {
            return true;
        }
    }
    return false;
}

// One number stands in for a stamp on every node, so no walk is needed.
void Scenes::NoteTreeChange() {
    ++treeVersion;
    wholeTreeVersion = treeVersion;
    ++persistentOrder.version;
    ++sceneOrder.version;
}

// Sets the flags directly, as there is nothing below to notify yet. Under an inactive root a scene
// can be built whole before any of it is switched on.
std::unique_ptr<Node> Scenes::MakeRoot(bool isActive) {
    std::unique_ptr<Node> root(new Node(""));
    root->active = isActive;
    root->activeInScene = isActive;
    return root;
}

void Scenes::DestroyChildren(Node& root) {
    // All are switched off first, so that no OnDisable meets a neighbour that is already gone.
    root.SetActive(false);
    for (const Ref<Node>& child : root.Children()) {
        // Destroying one child may already have destroyed a later one.
        if (child) {
            child->DestroyNow();
        }
    }
}

void Scenes::StartNewComponents() {
    // By index, since one OnStart may enable further components.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // Marked before the call, so a component listed twice starts once. One that is not running
        // keeps its flag unset but still leaves the list.
        if (component && component->running && !std::exchange(component->started, true)) {
            component->Call(&Component::OnStart);
        }
    }
    unstarted.clear();
}

void Scenes::CallAll(void (Component::*callback)(), Component::Repeated which) {
    StartNewComponents();
    Remake(persistentOrder, *persistent);
    Remake(sceneOrder, *scene);
    // Turns the flag into a list index: a flag of value 4 would select list 2.
    const int bit = std::countr_zero(static_cast<unsigned>(which));
    for (const Order* order : {&persistentOrder, &sceneOrder}) {
        for (Component* component : order->ofCallback[bit]) {
            // The lists are fixed before the first call, so a component may have been switched off
            // since, or switched on without having had its OnStart.
            if (component->running && component->started) {
                component->Call(callback);
            }
        }
    }
}

void Scenes::Remake(Order& order, Node& root) {
    if (std::exchange(order.versionMade, order.version) == order.version) {
        return;
    }
    // One walk, in the tree's order, puts each component only on the lists of what it overrides:
    // most override nothing, and the persistent nodes are remade at every sound.
    for (std::vector<Component*>& ofCallback : order.ofCallback) {
        ofCallback.clear();
    }
    AddCallbacks(root, order.ofCallback);
    for (const auto& child : root.children) {
        // A node made where a destroyed one was has another id.
        Part& part = order.parts[child.get()];
        // Only a child that is new or has changed since its lists were made is walked; the others
        // reuse theirs.
        if (part.node != child->Id() || TreeVersionAt(*child) > part.madeAt) {
            part.node = child->Id();
            part.madeAt = treeVersion;
            for (std::vector<Component*>& ofCallback : part.ofCallback) {
                ofCallback.clear();
            }
            child->Walk(Search::All, [&](Node& node) {
                AddCallbacks(node, part.ofCallback);
                return false;
            });
        }
        for (size_t bit = 0; bit < order.ofCallback.size(); ++bit) {
            // Joined in the order of the children, which gives the same sequence as one walk of
            // the whole tree.
            order.ofCallback[bit].insert(order.ofCallback[bit].end(), part.ofCallback[bit].begin(),
                                         part.ofCallback[bit].end());
        }
    }
    // Each child has an entry by now, so a surplus means leftovers. IsAlive has to be tested
    // first, because the key of a dead node must not be followed.
    if (order.parts.size() > root.children.size()) {
        std::erase_if(order.parts, [&](const auto& entry) {
            return !entry.second.node.IsAlive() || entry.first->parent != &root;
        });
    }
}

void Scenes::AddCallbacks(const Node& node, CallLists& lists) {
    for (const auto& component : node.components) {
        // Each step clears the lowest set bit: binary 101 adds to list 0, then 100 adds to list 2,
        // then the loop ends.
        for (unsigned bits = component->repeated; bits != 0; bits &= bits - 1) {
            lists[std::countr_zero(bits)].push_back(component.get());
        }
    }
}

void Scenes::DestroyDoomed() {
    // The list is moved out first, so components doomed during these removals wait for the next
    // call.
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
        if (component) {
            component->GetNode().Remove(*component);
        }
    }
    // By index, since an OnDestroy may doom more.
    for (size_t i = 0; i < doomedNodes.size(); ++i) {
        // Copied, because DestroyNow may add to the vector and move its elements.
        if (const Doomed doomed = doomedNodes[i]; doomed.node && doomed.time <= The<Time>().Now()) {
            doomed.node->DestroyNow();
        }
    }
    std::erase_if(doomedNodes, [](const Doomed& doomed) { return !doomed.node; });
}

void Scenes::ChangeSceneIfReady() {
    loadSeconds = 0;
    if (pending && pending->IsReady()) {
        const Stopwatch stopwatch;
        // Emptied before the change, so a Load called by the new scene's components is not lost.
        // The temporary pointer keeps the request alive until ChangeScene returns.
        ChangeScene(*std::exchange(pending, nullptr));
        // A duplicate of a persistent manager has just doomed itself, and must not see a frame.
        DestroyDoomed();
        loadSeconds = stopwatch.Seconds();
    }
}

void Scenes::ChangeScene(PendingScene& next) {
    std::unique_ptr<Node> root = MakeRoot(false);
    try {
        // Reading and building happen before the current scene is touched, so a missing or
        // malformed file leaves the game where it was.
        NodeBuilder::BuildScene(next.Take(), *root);
    } catch (const std::exception& error) {
        base::LogError("{}", error.what());
        return;
    }
    DestroyChildren(*scene);
    Bury(std::exchange(scene, std::move(root)));
    NoteTreeChange();
    ForgetSearches();
    NoteAncestryChange();
    activeName = next.Name();
    ++sceneChanges;
    base::LogInfo("Scene {}", activeName);
    // Last, so that the first callbacks of the new scene run with the old one gone, its searches
    // forgotten and the new name in place.
    scene->SetActive(true);
}

}  // namespace engine
