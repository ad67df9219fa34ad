#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

[[noreturn]] void ThrowAbsentReference(const std::type_info& refType);

/// A handle that reads as absent once its target is destroyed. Using an absent one throws.
/// T is an Object or an interface that one implements, and may be incomplete where a Ref is
/// only declared, copied or tested.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <typename U>
    requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Ref(U* object)
        : target(object), id(object ? object->Id() : ObjectId{}) {}

    template <typename U>
    requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Ref(U& object)
        : Ref(&object) {}

    template <typename U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : target(other.Get()),
    id(other.Id()) {}

    /// For the duration of a call only; nullptr when absent.
    T* Get() const { return id.IsAlive() ? target : nullptr; }
    ObjectId Id() const { return id.IsAlive() ? id : ObjectId{}; }
    explicit operator bool() const { return id.IsAlive(); }

    T* operator->() const {
        if (!id.IsAlive()) {
            ThrowAbsentReference(typeid(Ref));
        }
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a U; absent when it is none.
    template <typename U>
    Ref<U> As() const {
        Ref<U> result;
        if ((result.target = Cast<U>(Get()))) {
            result.id = id;
        }
        return result;
    }

    /// All absent references are equal.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return Id() == other.Id();
    }
    bool operator==(const Object* object) const {
        return Id() == (object ? object->Id() : ObjectId{});
    }

private:
    /// What dynamic_cast gives. Nothing derives from a final class, so there it is enough to
    /// compare the exact type, which costs far less than a search of the class hierarchy: the
    /// components of a node are looked through this way many times in every frame.
    template <typename U>
    static U* Cast(T* object) {
        if constexpr (std::is_final_v<U> && std::is_base_of_v<T, U> &&
                      requires { static_cast<U*>(object); }) {
            return object && typeid(*object) == typeid(U) ? static_cast<U*>(object) : nullptr;
        } else {
            return dynamic_cast<U*>(object);
        }
    }

    template <typename U>
    friend class Ref;

    T* target = nullptr;
    ObjectId id;
};

template <typename T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
