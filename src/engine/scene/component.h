#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Node;
class Type;
struct Collision;
template <typename T>
class TypeInfo;

/// Base of everything that gives a node behaviour. The engine calls the On... operations; an
/// exception that leaves one is logged with the node's path and ends that call alone.
class Component : public Object {
public:
    /// The callbacks that come in every frame or step. The scene makes them only on the
    /// components whose class overrides them, which most do not.
    enum class Repeated : uint8_t { PhysicsStep = 1, Frame = 2, LateFrame = 4 };

    /// A new T, which knows which of those its class overrides.
    template <typename T>
    static T* Make();

    static void Describe(TypeInfo<Component>& type);

    Node& GetNode() const { return *node; }
    /// The description of this object's class, or of Component when that is not registered.
    const Type& GetType() const;
    /// This object as the members of GetType() expect it.
    void* Described();
    std::string Path() const override;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between OnEnable and OnDisable: enabled, on an active node.
    bool IsRunning() const { return running; }

    /// Removes this component, not its node, at the frame's end.
    void Destroy();

    /// Runs `routine` at once up to its first wait. It ends when the node is deactivated or
    /// destroyed, and does not begin on an inactive one.
    RoutineHandle Start(Routine routine);
    /// Calls `action` after `seconds` of scaled time, as a routine.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines();

    /// The fields have been read, and no OnCreate of this scene or template has run yet; also on
    /// an inactive node. The place to derive children and geometry from the fields.
    virtual void OnLoad() {}
    /// The node is active for the first time; also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Before the component's first frame or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only follows an OnCreate.
    virtual void OnDestroy() {}

    // Contacts of the colliders on this node, and of those that belong to a body on it.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

private:
    friend class Node;
    friend class NodeBuilder;
    friend class Scenes;

    void Call(void (Component::*callback)());
    void Load();
    /// Makes the calls that bring the component in line with its node and its enabled flag.
    void Refresh();
    void End();

    template <typename T>
    static constexpr uint8_t Overridden();

    Node* node = nullptr;
    /// The Repeated callbacks that it needs; all, unless it was made by Make.
    uint8_t repeated = 7;
    bool enabled = true;
    bool loaded = false;
    bool created = false;
    bool running = false;
    bool started = false;
    bool ended = false;
    bool hasRoutines = false;
};

template <typename T>
constexpr uint8_t Component::Overridden() {
    using Plain = void (Component::*)();
    // A class that declares none of its own names the base's. One that hides it counts as
    // overriding it.
    uint8_t found = 0;
    if constexpr (!requires { requires std::same_as<decltype(&T::OnPhysicsStep), Plain>; }) {
        found |= static_cast<uint8_t>(Repeated::PhysicsStep);
    }
    if constexpr (!requires { requires std::same_as<decltype(&T::OnFrame), Plain>; }) {
        found |= static_cast<uint8_t>(Repeated::Frame);
    }
    if constexpr (!requires { requires std::same_as<decltype(&T::OnLateFrame), Plain>; }) {
        found |= static_cast<uint8_t>(Repeated::LateFrame);
    }
    return found;
}

template <typename T>
T* Component::Make() {
    T* component = new T();
    static_cast<Component*>(component)->repeated = Overridden<T>();
    return component;
}

}  // namespace engine
