#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/data.h"

namespace engine {

class Component;
class Node;

/// Where a value is being read: paths in it start at `origin`, or at the scene when that is absent.
struct ReadContext {
    Ref<Node> origin;
};

/// What a value accepts beyond its type. A value outside it is an error where data writes it.
struct Limits {
    std::optional<double> atLeast;
    std::optional<double> atMost;
    /// The texts allowed, when not any.
    std::vector<std::string> oneOf;
    bool notEmpty = false;

    bool Any() const { return !atLeast && !atMost && oneOf.empty() && !notEmpty; }
    /// For example "0 to 180", "at least 0.5", "one of Red, Black", "not empty".
    std::string Describe() const;
    /// The numbers alone: "0 to 180", "at least 0.5", or nothing.
    std::string Range() const;
    /// Each throws, saying what is allowed, when the value lies outside.
    void CheckNumber(double number) const;
    void CheckText(std::string_view text) const;
    void CheckCount(size_t count) const;
};

/// A field, property or operation that data may name. `object` is an instance of its class.
class Member {
public:
    Member(std::string name, int arity) : name(std::move(name)), arity(arity) {}
    virtual ~Member() = default;

    /// Sets the value, or calls the operation. With no object, only checks the arguments.
    virtual void Apply(void* object, std::span<const Data> arguments,
                       const ReadContext& context) const = 0;
    /// The value as text, if it can be read.
    virtual std::optional<std::string> Print(void*) const { return std::nullopt; }
    /// The value of a number, flag, vector or colour, for animation.
    virtual std::optional<Vec4> GetNumbers(void*) const { return std::nullopt; }
    /// Returns false when the member is not made of numbers or cannot be set.
    virtual bool SetNumbers(void*, Vec4) const { return false; }
    /// A value written in data as numbers, if the member takes fractions and so can be blended.
    virtual std::optional<Vec4> ReadNumbers(const Data&) const { return std::nullopt; }
    /// What the value or the arguments are, in words, for the reference of components.
    virtual std::string Signature() const { return {}; }
    /// The type in C++ of a field's or property's value; void for an operation.
    virtual const std::type_info& ValueType() const { return typeid(void); }
    virtual bool IsOperation() const { return false; }
    virtual bool CanRead() const { return false; }
    /// Whether Print reads a plain stored value, and so gives a fresh object's default without
    /// asking its node; a list gives only its length, and a getter may need the scene.
    virtual bool PrintsStoredValue() const { return false; }

    bool IsCalled(std::string_view text) const;

    static constexpr int ReadOnly = -1;
    const std::string name;
    /// How many arguments Apply takes, or ReadOnly.
    const int arity;
    /// Other names that data may use for this member, kept for older files.
    std::vector<std::string> aliases;
    Limits limits;
};

/// A member together with the object, or the part of it, that it belongs to.
struct BoundMember {
    const Member* member = nullptr;
    void* object = nullptr;

    explicit operator bool() const { return member != nullptr; }
};

/// What data may set and call on one class. TypeInfo fills it in.
class Type {
public:
    explicit Type(const std::type_info& cppType);

    const std::string& Name() const { return name; }
    bool IsA(const Type& other) const;

    /// The member of that name, here or in a base; with `arity`, one that takes so many arguments.
    BoundMember Find(void* object, std::string_view memberName,
                     std::optional<int> arity = std::nullopt) const;
    /// Sets the member that is named by the entry's key.
    void ReadEntry(void* object, const Data& entry, const ReadContext& context) const;
    /// Sets a member for every entry of `map`.
    void ReadEntries(void* object, const Data& map, const ReadContext& context) const;

    void Add(Member* owned);
    /// Throws when a member of that name and arity is already here; two would hide each other.
    void CheckNameIsFree(std::string_view memberName, int arity) const;
    void SetBase(const Type& type, void* (*cast)(void*));

    /// The members that this class names itself, in the order it names them.
    const std::vector<std::unique_ptr<Member>>& OwnMembers() const { return members; }
    const Type* Base() const { return base; }
    /// An object of this class as its base's members expect it.
    void* ToBase(void* object) const { return toBase(object); }

private:
    std::string name;
    std::vector<std::unique_ptr<Member>> members;
    const Type* base = nullptr;
    void* (*toBase)(void*) = nullptr;
};

/// A class of component that data can name.
struct ComponentClass {
    const std::type_info* cppType;
    const Type& (*type)();
    Component* (*make)();
    /// Whether data that names this class means a component: one of it, or of a class that
    /// names it as its base; and the scene's key for the search of those.
    bool (*isNamed)(Component&);
    const std::type_info* namedKey;

    /// Use REGISTER_COMPONENT. Two classes of one name stop the program at its start.
    static bool Register(std::string_view name, ComponentClass added);
    static const ComponentClass* Find(std::string_view name);
    static const ComponentClass* Find(const std::type_info& cppType);
    static std::vector<std::string> Names();
};

}  // namespace engine
