#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// The parts of a frame, in order. Those from BeforePhysicsStep to AfterPhysicsStep repeat for
/// every physics step that falls into the frame, which may be none.
enum class Phase {
    BeginFrame,         // the last frame's presses are forgotten; new components start
    PlatformEvents,     // window, key, pointer and gamepad events arrive
    UiEvents,           // widgets react to them
    BeforePhysicsStep,  // input is latched for the step
    PhysicsStep,        // Component::OnPhysicsStep
    PhysicsTweens,
    Solver,            // bodies move; contact events
    AfterPhysicsStep,  // routines that wait for a step
    Frame,             // Component::OnFrame
    Routines,
    Tweens,
    Animation,  // timelines and animators
    LateFrame,  // Component::OnLateFrame
    Output,     // layout, particles, sound and video catch up with the frame
    Draw,
    AfterDraw,  // routines that wait for the frame's end
    EndFrame,   // destroys and scene changes
};

/// Base of a service that has work to do in every frame.
class Service : public Object {
public:
    virtual void OnPhase(Phase phase) = 0;
};

/// The application's one-of-a-kind objects, by type. They end in the reverse order of their making.
class Services {
public:
    Services() = default;
    ~Services() { Clear(); }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// The T, or nullptr while there is none.
    template <typename T>
    T* Find() const {
        const size_t index = IndexOf<T>();
        return index < byIndex.size() ? static_cast<T*>(byIndex[index]) : nullptr;
    }

    /// The T. One that needs no arguments is made at its first use; any other must be provided.
    template <typename T>
    T& Get() {
        if (T* found = Find<T>()) {
            return *found;
        }
        if constexpr (requires { new T; }) {
            return Provide(std::unique_ptr<T>(new T));
        } else {
            ThrowMissing(typeid(T));
        }
    }

    /// Makes `object` the T from now on.
    template <typename T>
    T& Provide(std::unique_ptr<T> object) {
        T* raw = object.release();
        Service* service = nullptr;
        if constexpr (std::is_base_of_v<Service, T>) {
            service = raw;
        }
        Add({IndexOf<T>(), raw, [](void* owned) { delete static_cast<T*>(owned); }, service});
        return *raw;
    }

    template <typename T, typename... Args>
    T& Emplace(Args&&... args) {
        return Provide(std::make_unique<T>(std::forward<Args>(args)...));
    }

    void RunPhase(Phase phase);
    void Clear();

private:
    struct Entry {
        size_t index;
        void* object;
        void (*destroy)(void*);
        Service* service;
    };

    template <typename T>
    static size_t IndexOf() {
        static const size_t index = NextIndex();
        return index;
    }
    static size_t NextIndex();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
    void Add(Entry entry);

    std::vector<Entry> entries;
    std::vector<void*> byIndex;
};

/// The services of the running application. Main thread only.
Services& CurrentServices();

/// The running application's T, as in `The<Time>().Delta()`.
template <typename T>
T& The() {
    return CurrentServices().Get<T>();
}

}  // namespace engine
