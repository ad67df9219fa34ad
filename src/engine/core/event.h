#pragma once

#include <functional>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/ref.h"

namespace engine {

/// Names one listener of an Event, to remove it again.
enum class ListenerId : int { None };

/// A list of listeners that its owner raises. A listener ends with the object that added it, and
/// one that throws does not keep the others from being called.
template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId Add(Ref<Object> owner, Callback callback) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        listeners.push_back({ListenerId(++lastId), owner, std::move(callback)});
        return listeners.back().id;
    }

    /// Adds a member function of `owner`.
    template <typename T, typename Base>
    ListenerId Add(T* owner, void (Base::*operation)(Args...)) {
        return Add(owner, [owner, operation](Args... args) { (owner->*operation)(args...); });
    }

    void Remove(ListenerId id) {
        std::erase_if(listeners, [id](const Listener& listener) { return listener.id == id; });
    }

    /// Removes all that `owner` added.
    void Remove(Ref<Object> owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == owner; });
    }

    void Clear() { listeners.clear(); }

    /// Calls the listeners that there are now, in the order in which they were added.
    void Raise(Args... args) const {
        // A copy, since a listener may add or remove listeners, or destroy the event.
        for (const Listener& listener : std::vector(listeners)) {
            if (listener.owner) {
                Guarded(listener.owner.Get(), [&] { listener.callback(args...); });
            }
        }
    }

private:
    struct Listener {
        ListenerId id;
        Ref<Object> owner;
        Callback callback;
    };

    std::vector<Listener> listeners;
    int lastId = 0;
};

}  // namespace engine
