#pragma once

// The kinds of Member that TypeInfo makes.

#include <functional>
#include <utility>

#include "engine/scene/value.h"

namespace engine {

/// The type that holds an argument read from data: a view needs a string behind it.
template <typename Parameter>
using Stored = std::conditional_t<std::same_as<std::decay_t<Parameter>, std::string_view>,
                                  std::string, std::decay_t<Parameter>>;

/// Stands for the getter or setter that a property lacks.
struct NoAccessor {};

/// A value of type V on a T. Getter and Setter are members, or functions that take the T first.
template <typename T, typename V, typename Getter, typename Setter>
class ValueMember final : public Member {
    static constexpr bool CanGet = !std::same_as<Getter, NoAccessor>;
    static constexpr bool CanSet = !std::same_as<Setter, NoAccessor>;

public:
    ValueMember(const char* name, Getter getter, Setter setter)
        : Member(name, CanSet ? 1 : ReadOnly), getter(getter), setter(setter) {}

    void Apply(void* object, std::span<const Data> arguments,
               const ReadContext& context) const override {
        if constexpr (CanSet) {
            V value = Read<V>(arguments[0], context);
            if (object != nullptr) {
                Set(object, std::move(value));
            }
        }
    }

    std::optional<std::string> Print(void* object) const override {
        if constexpr (CanGet) {
            return PrintValue<V>(std::invoke(getter, *static_cast<T*>(object)));
        }
        return std::nullopt;
    }

    std::optional<Vec4> GetNumbers(void* object) const override {
        if constexpr (CanGet && Numeric<V>) {
            return ToNumbers<V>(std::invoke(getter, *static_cast<T*>(object)));
        }
        return std::nullopt;
    }

    bool SetNumbers(void* object, Vec4 numbers) const override {
        if constexpr (CanSet && Numeric<V>) {
            Set(object, FromNumbers<V>(numbers));
            return true;
        }
        return false;
    }

    std::optional<Vec4> ReadNumbers(const Data& data) const override {
        if constexpr (CanSet && Numeric<V> && !std::is_integral_v<V>) {
            return ToNumbers<V>(Read<V>(data));
        }
        return std::nullopt;
    }

private:
    void Set(void* object, V&& value) const {
        if constexpr (std::is_member_object_pointer_v<Setter>) {
            static_cast<T*>(object)->*setter = std::move(value);
        } else {
            std::invoke(setter, *static_cast<T*>(object), std::move(value));
        }
    }

    Getter getter;
    Setter setter;
};

/// An operation of a T. Its result, if any, is dropped.
template <typename T, typename Function, typename... Parameters>
class OperationMember final : public Member {
public:
    OperationMember(const char* name, Function function)
        : Member(name, sizeof...(Parameters)), function(function) {}

    void Apply(void* object, std::span<const Data> arguments,
               const ReadContext& context) const override {
        Call(static_cast<T*>(object), arguments, context, std::index_sequence_for<Parameters...>());
    }

private:
    template <size_t... Index>
    void Call(T* self, [[maybe_unused]] std::span<const Data> arguments,
              [[maybe_unused]] const ReadContext& context, std::index_sequence<Index...>) const {
        const auto call = [&](Stored<Parameters>... values) {
            if (self != nullptr) {
                std::invoke(function, *self, values...);
            }
        };
        call(Read<Stored<Parameters>>(arguments[Index], context)...);
    }

    Function function;
};

}  // namespace engine
