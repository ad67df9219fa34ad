/*
 * Connects described members of C++ classes with values read from data. ValueMember wraps a field
 * or a getter and setter pair, OperationMember a function with its parameters, and both take the
 * object as a void pointer. The accessors' types decide at compile time what a member can do, so
 * an unsupported request returns nothing or false instead of failing to compile. Applying with a
 * null object still reads the arguments, which tests data without an instance.
 */
#pragma once

// The kinds of Member that TypeInfo makes.

#include <functional>
#include <utility>

#include "engine/scene/value_words.h"

namespace engine {

/// The type that holds an argument read from data: a view needs a string behind it.
template <typename Parameter>
using Stored = std::conditional_t<std::same_as<std::decay_t<Parameter>, std::string_view>,
                                  std::string, std::decay_t<Parameter>>;

/// Stands for the getter or setter that a property lacks.
struct NoAccessor {};

/// Values whose numbers a Limits range can hold: numbers, vectors of them, and lists of either.
template <typename V>
concept Bounded = std::is_arithmetic_v<V> || std::same_as<V, Vec2> || std::same_as<V, Vec3> ||
    std::same_as<V, Vec4> || requires(const V& list) {
    // A string is a container of char, an arithmetic type, and would otherwise pass as a list of
    // numbers.
    requires !std::same_as<V, std::string>;
    typename V::value_type;
    requires std::is_arithmetic_v<typename V::value_type> ||
        std::same_as<typename V::value_type, Vec2>;
};

/// Values that Limits can hold to a list of texts.
template <typename V>
concept Named = std::same_as<V, std::string>;

/// Values that Limits can require to be not empty.
template <typename V>
concept Countable = requires(const V& value) {
    value.size();
};

// The order of the branches matters: a string also has a size, so it must be met as a text before
// the general case for containers. Vectors are checked one component at a time. A list of Vec2
// with (1, 2) and (3, 40) under a maximum of 10 passes 1, 2 and 3 and throws at 40.
template <typename V>
void CheckLimits(const Limits& limits, const V& value) {
    if constexpr (std::is_arithmetic_v<V>) {
        limits.CheckNumber(static_cast<double>(value));
    } else if constexpr (std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Vec4>) {
        for (int i = 0; i < V::length(); ++i) {
            limits.CheckNumber(value[i]);
        }
    } else if constexpr (Named<V>) {
        limits.CheckText(value);
    } else if constexpr (Countable<V>) {
        limits.CheckCount(value.size());
        // For lists of other things, such as texts, the count alone is checked.
        if constexpr (Bounded<V>) {
            for (const auto& item : value) {
                CheckLimits(limits, item);
            }
        }
    }
}

/// A value of type V on a T. Getter and Setter are members, or functions that take the T first.
template <typename T, typename V, typename Getter, typename Setter>
class ValueMember final : public Member {
    // These two steer the `if constexpr` branches below, so a NoAccessor is not invoked.
    static constexpr bool CanGet = !std::same_as<Getter, NoAccessor>;
    static constexpr bool CanSet = !std::same_as<Setter, NoAccessor>;

public:
    ValueMember(const char* name, Getter getter, Setter setter)
        : Member(name, CanSet ? 1 : ReadOnly), getter(getter), setter(setter) {}

    void Apply(void* object, std::span<const Data> arguments,
               const ReadContext& context) const override {
        if constexpr (CanSet) {
            // Reading comes before the test for null, so malformed data throws with or without an
            // object, and a failed read leaves the object unchanged. The caller must pass at least
            // one argument.
            V value = Read<V>(arguments[0], context);
            if (!limits.Any()) {
                CheckLimits(limits, value);
            }
            if (object != nullptr) {
                Set(object, std::move(value));
            }
        }
    }

    std::string Signature() const override { return ValueWords<V>(); }
    const std::type_info& ValueType() const override { return typeid(V); }
    bool CanRead() const override { return CanGet; }

    bool PrintsStoredValue() const override {
        // True for a pointer to a data member, where printing runs no code of the class; a
        // property with a getter function gives false.
        return std::is_member_object_pointer_v<Getter> &&
               (Numeric<V> || NamedEnum<V> || std::same_as<V, std::string>);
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
            // Goes straight to the field or setter, without a Read or a look at the limits.
            Set(object, FromNumbers<V>(numbers));
            return true;
        }
        return false;
    }

    std::optional<Vec4> ReadNumbers(const Data& data) const override {
        // Integral types are excluded here, although GetNumbers and SetNumbers take any Numeric
        // one.
        if constexpr (CanSet && Numeric<V> && !std::is_integral_v<V>) {
            return ToNumbers<V>(Read<V>(data));
        }
        return std::nullopt;
    }

private:
    void Set(void* object, V&& value) const {
        // A field is assigned directly; a setter, whether a member or a function that takes the T
        // first, goes through std::invoke. The cast from void does not adjust the address, so
        // `object` must already point at the T part, as Described() and ToBase() supply it.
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
    // The number of parameters becomes the arity, so an operation without any has 0.
    OperationMember(const char* name, Function function)
        : Member(name, sizeof...(Parameters)), function(function) {}

    void Apply(void* object, std::span<const Data> arguments,
               const ReadContext& context) const override {
        // The index sequence pairs each parameter type with the argument at the same position.
        Call(static_cast<T*>(object), arguments, context, std::index_sequence_for<Parameters...>());
    }

    std::string Signature() const override {
        // The element type is spelled out so that an empty parameter list compiles too; it gives
        // an empty text.
        const std::vector<std::string> words = {ValueWords<Stored<Parameters>>()...};
        return fmt::format("{}", fmt::join(words, ", "));
    }

    bool IsOperation() const override { return true; }

private:
    template <size_t... Index>
    void Call(T* self, [[maybe_unused]] std::span<const Data> arguments,
              [[maybe_unused]] const ReadContext& context, std::index_sequence<Index...>) const {
        // The values are held by this lambda's parameters for the whole call. A function that
        // takes a std::string_view thus looks into a string that lives until it returns.
        const auto call = [&](Stored<Parameters>... values) {
            if (self != nullptr) {
                std::invoke(function, *self, values...);
            }
        };
        // All arguments are converted before the lambda tests for null. C++ leaves their order of
        // evaluation open, so with two bad arguments either may be the one reported.
        call(Read<Stored<Parameters>>(arguments[Index], context)...);
    }

    Function function;
};

}  // namespace engine
