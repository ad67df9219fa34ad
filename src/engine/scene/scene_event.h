#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/target.h"

namespace engine {

/// One call written in data: a Target and its fixed arguments, as in "Door:Goal.Appear",
/// "Player.MoveSpeed 3" or "Player.SetControlAttribute false, 3". Naming a field sets it.
class Binding {
public:
    void ReadFrom(const Data& data, const ReadContext& readContext);

    /// Returns false when the target is gone. Exceptions are the caller's.
    bool Call() const;

private:
    Target target;
    Data arguments;
    ReadContext context;
};

/// An event whose listeners are written in scene data: one Binding or a list of them.
class SceneEvent {
public:
    void ReadFrom(const Data& data, const ReadContext& context);

    /// Calls the bindings in order, then the listeners added by code. One that throws is logged,
    /// one whose target is gone is passed over, and the rest still run.
    void Invoke() const;

    ListenerId Add(Ref<Object> owner, std::function<void()> callback) {
        return listeners.Add(owner, std::move(callback));
    }
    /// Removes the listeners added by code.
    void ClearListeners() { listeners.Clear(); }
    bool HasBindings() const { return !bindings.empty(); }

private:
    std::vector<Binding> bindings;
    Ref<Object> origin;
    Event<> listeners;
};

}  // namespace engine
