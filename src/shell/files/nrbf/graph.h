#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The part of the published [MS-NRBF] format that the game's files need.

namespace shell::nrbf {

/// The bytes are not a stream that we accept, or do not hold the record that was asked for.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Far above anything the game stores, and low enough that no file can exhaust time or memory.
inline constexpr std::size_t MaxStreamSize = 1 << 20;
inline constexpr std::size_t MaxTextSize = 16 << 10;
inline constexpr std::size_t MaxMembers = 64;
inline constexpr std::size_t MaxArrayLength = 4096;
inline constexpr std::size_t MaxValues = 100'000;
inline constexpr int MaxDepth = 16;

struct Null {};

struct Reference {
    std::int32_t id = 0;
};

using Value = std::variant<Null, bool, std::int32_t, float, Reference>;

struct ClassName {
    std::string name;
    /// The library's full name; empty for a system class.
    std::string library;
};

struct Class : ClassName {
    std::vector<std::string> members;
};

struct Instance {
    std::shared_ptr<const Class> type;
    /// One for each of the class's members.
    std::vector<Value> values;
    /// Tells the writer to put it inside its owner, as the format wants for value types.
    bool isInline = false;

    /// The value of a member, or null when the class has none of that name.
    Value Member(std::string_view name) const;
};

struct Array {
    ClassName itemClass;
    std::vector<Value> items;
};

using Object = std::variant<std::string, Instance, Array>;

/// The objects of one stream, as plain data. A class name in it is only ever compared, so no
/// stream can make the program construct or run anything.
class Graph {
public:
    /// Adds an object under a new id.
    Reference Add(Object object);
    /// Throws FormatError when the id is taken.
    void Add(std::int32_t id, Object object);

    /// Throws FormatError when the value refers to no object of the graph.
    const Object& Follow(const Value& value) const;

    Reference root;

private:
    std::map<std::int32_t, Object> objects;
};

/// The alternative T of a Value or an Object. Throws FormatError when it holds another.
template <typename T, typename Variant>
const T& Expect(const Variant& variant) {
    if (const T* held = std::get_if<T>(&variant)) {
        return *held;
    }
    throw FormatError("a member is missing or of the wrong type");
}

}  // namespace shell::nrbf
