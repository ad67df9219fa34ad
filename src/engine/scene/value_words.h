/*
 * Builds a short phrase for a value type at compile time, to go with what ReadValue accepts for
 * it. The first branch that fits wins, so exact types and narrow tests stand before the broad
 * ones. Containers put the phrase of their element type into their own.
 */
#pragma once

// What each kind of value is, in words, for the reference of components that the docs hold.

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/scene/value.h"

namespace engine {

// Only the specialization for Ref has a `type`, so asking whether it exists tells a Ref from other
// types.
template <typename T>
struct RefTarget {};
template <typename T>
struct RefTarget<Ref<T>> {
    using type = T;
};

template <typename T>
std::string ValueWords() {
    if constexpr (std::same_as<T, bool>) {
        return "flag";
    } else if constexpr (std::is_integral_v<T>) {
        return "whole number";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "number";
    } else if constexpr (std::same_as<T, std::string>) {
        return "text";
    } else if constexpr (std::same_as<T, Vec2>) {
        return "[x, y] or one number";
    } else if constexpr (std::same_as<T, IVec2>) {
        return "[x, y], whole";
    } else if constexpr (std::same_as<T, Vec3>) {
        return "[x, y, z]";
    } else if constexpr (std::same_as<T, Vec4>) {
        return "[x, y, z, w]";
    } else if constexpr (std::same_as<T, Rect>) {
        return "[left, bottom, right, top]";
    } else if constexpr (std::same_as<T, Color>) {
        return "colour";
    } else if constexpr (std::same_as<T, LayerMask>) {
        return "layers";
    } else if constexpr (std::same_as<T, Data>) {
        return "any data";
    } else if constexpr (std::same_as<T, Ref<Node>>) {
        return "path to a node";
    } else if constexpr (requires { typename RefTarget<T>::type; }) {
        return "path to a " + TypeName(typeid(typename RefTarget<T>::type));
    } else if constexpr (NamedEnum<T>) {
        // The names "A B C" become "A/B/C".
        std::string names(EnumNames(T{}));
        std::ranges::replace(names, ' ', '/');
        return names;
    } else if constexpr (requires { typename T::element_type; }) {
        return TypeName(typeid(typename T::element_type)) + " file";
    } else if constexpr (requires { typename T::mapped_type; }) {
        // A map has a value_type as well, so it must be caught before the list branch.
        return "map of " + ValueWords<typename T::mapped_type>();
    } else if constexpr (requires {
                             typename T::value_type;
                             T{}.has_value();
                         }) {
        // has_value() sets an optional apart from other types with a value_type: an optional float
        // reads "number, or null".
        return ValueWords<typename T::value_type>() + ", or null";
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        // A std::array also has a value_type, and its fixed size would be lost in the list branch.
        // Three floats give "3 × number".
        return fmt::format("{} × {}", std::tuple_size_v<T>, ValueWords<typename T::value_type>());
    } else if constexpr (requires { typename T::value_type; }) {
        return "list of " + ValueWords<typename T::value_type>();
    } else {
        return TypeName(typeid(T));
    }
}

}  // namespace engine
