#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <type_traits>

#include "base/text.h"
#include "shell/files/nrbf/graph.h"

// Turns records into the objects of a graph and back. The C++ type decides what is read, never
// the stream, so a cycle or a foreign class in a file is only an error.

namespace shell::nrbf {

inline constexpr std::string_view GameLibrary =
    "Emberline, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view SystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// Specialised for each stored type with its `Name`, whether it `IsInline`, and its members in
/// stream order: `static void Members(auto& self, auto member)`. An enum needs its `Name` only.
template <typename T>
struct Stored;

/// Collects the members of one instance.
class InstanceBuilder {
public:
    InstanceBuilder(std::string_view name, std::string_view library, bool isInline);
    InstanceBuilder& With(std::string_view member, Value value);
    Reference AddTo(Graph& graph);

private:
    std::shared_ptr<Class> type;
    Instance instance;
};

/// The instance of one of the game's classes that `value` refers to. Throws FormatError.
const Instance& FollowToClass(const Graph& graph, const Value& value, std::string_view name);

struct DictionaryEntry {
    Value key;
    Value value;
};

/// Adds the system's generic dictionary, given the qualified names of its two types.
Reference AddDictionary(Graph& graph, std::string_view keyType, std::string_view valueType,
                        const std::vector<DictionaryEntry>& entries);
std::vector<DictionaryEntry> ReadDictionary(const Graph& graph, const Value& value);

template <typename T>
std::string QualifiedName() {
    if constexpr (std::is_same_v<T, int>) {
        return fmt::format("System.Int32, {}", SystemLibrary);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return fmt::format("System.String, {}", SystemLibrary);
    } else {
        return fmt::format("{}, {}", Stored<T>::Name, GameLibrary);
    }
}

template <typename T>
concept Map = requires {
    typename T::mapped_type;
};

template <typename T>
Value Encode(Graph& graph, const T& source) {
    if constexpr (std::is_arithmetic_v<T>) {
        return source;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return graph.Add(base::SanitizeUtf8(source));
    } else if constexpr (std::is_enum_v<T>) {
        return InstanceBuilder(Stored<T>::Name, GameLibrary, /*isInline=*/true)
            .With("value__", static_cast<std::int32_t>(source))
            .AddTo(graph);
    } else if constexpr (Map<T>) {
        std::vector<DictionaryEntry> entries;
        for (const auto& [key, value] : source) {
            entries.push_back({Encode(graph, key), Encode(graph, value)});
        }
        return AddDictionary(graph, QualifiedName<typename T::key_type>(),
                             QualifiedName<typename T::mapped_type>(), entries);
    } else {
        InstanceBuilder builder(Stored<T>::Name, GameLibrary, Stored<T>::IsInline);
        Stored<T>::Members(source, [&](std::string_view name, const auto& member) {
            builder.With(name, Encode(graph, member));
        });
        return builder.AddTo(graph);
    }
}

/// Every member must be there, except that a missing or null text reads as empty.
template <typename T>
T Decode(const Graph& graph, const Value& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return Expect<T>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::holds_alternative<Null>(value) ? "" : Expect<T>(graph.Follow(value));
    } else if constexpr (std::is_enum_v<T>) {
        const Instance& instance = FollowToClass(graph, value, Stored<T>::Name);
        return static_cast<T>(Expect<std::int32_t>(instance.Member("value__")));
    } else if constexpr (Map<T>) {
        T map;
        for (const DictionaryEntry& entry : ReadDictionary(graph, value)) {
            auto key = Decode<typename T::key_type>(graph, entry.key);
            if (!map.emplace(key, Decode<typename T::mapped_type>(graph, entry.value)).second) {
                throw FormatError("a map holds a key twice");
            }
        }
        return map;
    } else {
        const Instance& instance = FollowToClass(graph, value, Stored<T>::Name);
        T record;
        Stored<T>::Members(record, [&]<typename M>(std::string_view name, M& member) {
            member = Decode<M>(graph, instance.Member(name));
        });
        return record;
    }
}

}  // namespace shell::nrbf
