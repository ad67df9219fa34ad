/*
 * Holds the overload set through which data becomes C++ values, and the templates that print
 * values and turn them into numbers to blend. Read<T> makes an empty T and passes it to ReadValue,
 * where overload resolution and constraints pick the reader; optionals, lists, arrays and maps
 * come back to the same set for their elements, so nested types need no code of their own. Numeric
 * types go through a Vec4, by ToNumbers and back by FromNumbers. PrintValue picks its notation at
 * compile time from what the type offers.
 */
#pragma once

// How each kind of value is read from data, printed, and animated.

#include <array>
#include <map>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/services.h"
#include "engine/scene/project.h"
#include "engine/scene/resources.h"
#include "engine/scene/type.h"

namespace engine {

// Declared ahead for the overload that reads described records. Code that uses that overload needs
// the definitions in type_info.h.
template <typename T>
class TypeInfo;
template <typename T>
const Type& TypeOf();

void ReadValue(bool& value, const Data& data, const ReadContext&);
void ReadValue(int& value, const Data& data, const ReadContext&);
void ReadValue(int64_t& value, const Data& data, const ReadContext&);
void ReadValue(float& value, const Data& data, const ReadContext&);
void ReadValue(double& value, const Data& data, const ReadContext&);
void ReadValue(std::string& value, const Data& data, const ReadContext&);
/// [x, y], or one number for both.
void ReadValue(Vec2& value, const Data& data, const ReadContext&);
void ReadValue(IVec2& value, const Data& data, const ReadContext&);
void ReadValue(Vec3& value, const Data& data, const ReadContext&);
void ReadValue(Vec4& value, const Data& data, const ReadContext&);
/// [left, bottom, right, top].
void ReadValue(Rect& value, const Data& data, const ReadContext&);
/// "#rrggbb", "#rrggbbaa", [r, g, b], [r, g, b, a], a name from the project's "colors", or
/// [name, alpha].
void ReadValue(Color& value, const Data& data, const ReadContext&);
void ReadValue(LayerMask& value, const Data& data, const ReadContext&);
void ReadValue(Data& value, const Data& data, const ReadContext&);
/// A path; see node_path.h.
void ReadValue(Ref<Node>& value, const Data& data, const ReadContext& context);

/// An enumeration is read by name when `std::string_view EnumNames(E)` stands in its namespace
/// and gives the names of the values 0, 1, 2 ... with spaces between them.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumNames(value);
};

std::optional<int> FindEnumName(std::string_view names, std::string_view name);
std::string EnumNameAt(std::string_view names, int index);
int ReadEnum(std::string_view names, const Data& data);

// Gives nullopt for an unknown name, where ReadEnum fails on the data.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    // The argument lets the compiler find the EnumNames in E's own namespace.
    const std::optional<int> index = FindEnumName(EnumNames(E{}), name);
    return index ? std::optional(static_cast<E>(*index)) : std::nullopt;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumNameAt(EnumNames(value), static_cast<int>(value));
}

template <NamedEnum E>
void ReadValue(E& value, const Data& data, const ReadContext&) {
    value = static_cast<E>(ReadEnum(EnumNames(value), data));
}

/// The first component that `matches` on the node at the path in `data`.
Ref<Component> ReadComponent(const Data& data, const ReadContext& context,
                             bool (*matches)(Component&), const std::type_info& wanted);

// C stands for Component. As a template parameter it puts off checking the dynamic_cast and the
// conversion until this is used, which is when Component must be complete. The cast tests the
// object's real type, so T may also be an interface that the component implements. Ref<Node> has
// an overload that is no template and so goes before this one.
template <typename T, typename C = Component>
void ReadValue(Ref<T>& value, const Data& data, const ReadContext& context) {
    const auto matches = [](C& component) { return dynamic_cast<T*>(&component) != nullptr; };
    value = Ref<C>(ReadComponent(data, context, matches, typeid(T))).template As<T>();
}

template <Resource T>
void ReadValue(Asset<T>& value, const Data& data, const ReadContext&) {
    value = The<Resources>().LoadNamedBy<T>(data);
}

/// A class with a notation of its own.
template <typename T>
requires requires(T& value, const Data& data, const ReadContext& context) {
    value.ReadFrom(data, context);
}
// A class that fits both this overload and the one for described records makes the call ambiguous,
// since neither constraint includes the other.
void ReadValue(T& value, const Data& data, const ReadContext& context) {
    value.ReadFrom(data, context);
}

/// A plain record that describes its fields.
template <typename T>
requires requires(TypeInfo<T>& type) {
    T::Describe(type);
}
void ReadValue(T& value, const Data& data, const ReadContext& context) {
    TypeOf<T>().ReadEntries(&value, data, context);
}

// Declared before the container overloads, which call it. The default context belongs here, as the
// definition may not repeat it.
template <typename T>
T Read(const Data& data, const ReadContext& context = {});

template <typename T>
void ReadValue(std::optional<T>& value, const Data& data, const ReadContext& context) {
    value = data.IsNull() ? std::nullopt : std::optional(Read<T>(data, context));
}

template <typename T>
void ReadValue(std::vector<T>& list, const Data& data, const ReadContext& context) {
    // Reading replaces the list; former items do not stay in front of the new ones.
    list.clear();
    for (const Data& item : data.Items()) {
        list.push_back(Read<T>(item, context));
    }
}

template <typename T, size_t Size>
void ReadValue(std::array<T, Size>& list, const Data& data, const ReadContext& context) {
    // The length must match exactly. The elements are then read in place, not through Read, so
    // whatever T's reader leaves alone keeps its former value.
    if (data.Items().size() != Size) {
        data.Fail("expected " + std::to_string(Size) + " items");
    }
    for (size_t i = 0; i < Size; ++i) {
        ReadValue(list[i], data.Items()[i], context);
    }
}

template <typename T, typename Order>
void ReadValue(std::map<std::string, T, Order>& map, const Data& data, const ReadContext& context) {
    map.clear();
    for (const Data& entry : data.Entries()) {
        // The subscript creates an empty element for a new key, which is then filled. A key that
        // comes twice is read into the same element.
        ReadValue(map[entry.Key()], entry, context);
    }
}

template <typename T>
T Read(const Data& data, const ReadContext& context) {
    // The braces make numbers, flags and pointers start as zero, not undefined. T needs a default
    // constructor.
    T value{};
    ReadValue(value, data, context);
    return value;
}

/// Values that animation can blend: up to four numbers.
template <typename T>
concept Numeric = std::is_arithmetic_v<T> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4> || std::same_as<T, Color>;

template <Numeric T>
Vec4 ToNumbers(const T& value) {
    // Components that T lacks are 0: the number 3 becomes (3, 0, 0, 0), and Vec2(1, 2) becomes (1,
    // 2, 0, 0). FromNumbers reads them back from the same places.
    if constexpr (std::is_arithmetic_v<T>) {
        return {static_cast<float>(value), 0, 0, 0};
    } else if constexpr (std::same_as<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else {
        Vec4 numbers(0);
        for (int i = 0; i < T::length(); ++i) {
            numbers[i] = value[i];
        }
        return numbers;
    }
}

template <Numeric T>
T FromNumbers(Vec4 numbers) {
    if constexpr (std::is_integral_v<T>) {
        // Rounds, so that a blend that reaches 2.9999 gives 3, not 2. A bool passes here too: 0.4
        // gives false and 0.5 gives true.
        return static_cast<T>(std::lround(numbers.x));
    } else if constexpr (std::same_as<T, Color>) {
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    } else if constexpr (std::is_floating_point_v<T>) {
        return numbers.x;
    } else {
        return T(numbers);
    }
}

std::string PrintNumber(float number);
std::string PrintNumbers(Vec4 numbers, int count);
std::string PrintColor(Color color);
std::string PrintObject(const Object* object);

/// The value as the replay driver shows it. A list prints its length; a record, nothing.
template <typename T>
std::optional<std::string> PrintValue(const T& value) {
    // The order of the branches matters, because a type can fit several. A bool is also integral
    // and would print as 1 or 0, plain numbers are Numeric but have no length(), and a Color is
    // Numeric but has a notation of its own.
    if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return PrintNumber(value);
    } else if constexpr (std::same_as<T, Color>) {
        return PrintColor(value);
    } else if constexpr (Numeric<T>) {
        return PrintNumbers(ToNumbers(value), T::length());
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        // Must come before the test for size(), or a string would print its length.
        return std::string(value);
    } else if constexpr (requires { value.Get()->Path(); }) {
        return PrintObject(value.Get());
    } else if constexpr (requires { value.has_value(); }) {
        // The inner value chooses its own notation, so an optional record that is present still
        // prints nothing.
        return value ? PrintValue(*value) : "none";
    } else if constexpr (requires { value.size(); }) {
        return std::to_string(value.size());
    } else {
        // No value at all, which a caller can tell from empty text.
        return std::nullopt;
    }
}

}  // namespace engine
