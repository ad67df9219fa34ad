#pragma once

#include "engine/scene/members.h"
#include "engine/scene/node.h"

namespace engine {

/// Returned by TypeInfo for a value: says what data may write into it beyond its type, and by
/// which other names. `type.Field("Length", &Brick::Length).AtLeast(0.5).Alias("length");`
template <typename V>
class ValueRules {
public:
    ValueRules(Type& type, Member& member) : type(type), member(member) {}

    ValueRules& AtLeast(double least) requires Bounded<V> {
        member.limits.atLeast = least;
        return *this;
    }

    ValueRules& AtMost(double most) requires Bounded<V> {
        member.limits.atMost = most;
        return *this;
    }

    ValueRules& Within(double least, double most) requires Bounded<V> {
        return AtLeast(least).AtMost(most);
    }

    ValueRules& OneOf(std::initializer_list<const char*> texts) requires Named<V> {
        member.limits.oneOf.assign(texts.begin(), texts.end());
        return *this;
    }

    ValueRules& NotEmpty() requires Countable<V> {
        member.limits.notEmpty = true;
        return *this;
    }

    /// Another spelling that data may use, documented as this member's other name.
    ValueRules& Alias(const char* otherName) {
        type.CheckNameIsFree(otherName, member.arity);
        member.aliases.emplace_back(otherName);
        return *this;
    }

private:
    Type& type;
    Member& member;
};

/// What a class's `static void Describe(TypeInfo<T>&)` is given to name its members, once, for
/// scene files, bindings, animation and the replay driver alike.
template <typename T>
class TypeInfo {
public:
    explicit TypeInfo(Type& type) : type(type) {}

    /// Takes over the members of a base class that describes itself.
    template <typename B>
    void Base() {
        type.SetBase(TypeOf<B>(), [](void* object) -> void* {
            return static_cast<B*>(static_cast<T*>(object));
        });
    }

    template <typename V, typename Owner>
    ValueRules<V> Field(const char* name, V Owner::*field) {
        return Add<V>(new ValueMember<T, V, V Owner::*, V Owner::*>(name, field, field));
    }

    /// A value behind a getter and a setter: members, or lambdas that take the object first.
    template <typename Getter, typename Setter>
    auto Property(const char* name, Getter getter, Setter setter) {
        using V = Stored<std::invoke_result_t<Getter, T&>>;
        return Add<V>(new ValueMember<T, V, Getter, Setter>(name, getter, setter));
    }

    /// A property that can only be read, as a replay does. `getter` may be a field.
    template <typename Getter>
    auto Query(const char* name, Getter getter) {
        return Property(name, getter, NoAccessor{});
    }

    /// A property that can only be written.
    template <typename Owner, typename V>
    ValueRules<Stored<V>> Setter(const char* name, void (Owner::*setter)(V)) {
        return Add<Stored<V>>(
            new ValueMember<T, Stored<V>, NoAccessor, decltype(setter)>(name, {}, setter));
    }

    /// Operations may share a name when they take different numbers of arguments.
    template <typename Result, typename Owner, typename... Parameters>
    void Operation(const char* name, Result (Owner::*operation)(Parameters...)) {
        type.Add(new OperationMember<T, decltype(operation), Parameters...>(name, operation));
    }

    template <typename Result, typename Owner, typename... Parameters>
    void Operation(const char* name, Result (Owner::*operation)(Parameters...) const) {
        type.Add(new OperationMember<T, decltype(operation), Parameters...>(name, operation));
    }

    /// For an overload or default arguments: `+[](Lamp& lamp, float time) { lamp.Fade(time); }`.
    template <typename Result, typename... Parameters>
    void Operation(const char* name, Result (*operation)(T&, Parameters...)) {
        type.Add(new OperationMember<T, decltype(operation), Parameters...>(name, operation));
    }

private:
    template <typename V>
    ValueRules<V> Add(Member* member) {
        type.Add(member);
        return {type, *member};
    }

    Type& type;
};

template <typename T>
const Type& TypeOf() {
    static const Type described = [] {
        Type type(typeid(T));
        TypeInfo<T> info(type);
        if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) {
            info.template Base<Component>();
        }
        if constexpr (requires { T::Describe(info); }) {
            T::Describe(info);
        } else {
            // A component without fields needs no Describe, unless its base has some to pass on.
            static_assert(std::same_as<decltype(T::Describe), void(TypeInfo<Component>&)>,
                          "give this class a Describe that calls type.Base<...>()");
        }
        return type;
    }();
    return described;
}

template <typename T>
Component* MakeComponent() {
    if constexpr (std::is_abstract_v<T>) {
        return nullptr;
    } else {
        return Component::Make<T>();
    }
}

template <typename T>
bool IsNamedBy(Component& component) {
    return component.GetType().IsA(TypeOf<T>());
}

/// Keys the scene's search of what IsNamedBy<T> holds for, apart from that of the class T.
template <typename T>
struct NamedBy {};

}  // namespace engine

/// Lets data name the component class T as `name`. For a class whose own name is taken.
#define REGISTER_COMPONENT_AS(T, name)                                                     \
    [[maybe_unused]] static const bool registered##T = ::engine::ComponentClass::Register( \
        name, {&typeid(T), &::engine::TypeOf<T>, &::engine::MakeComponent<T>,              \
               &::engine::IsNamedBy<T>, &typeid(::engine::NamedBy<T>)})

/// Lets data name the component class T. Write it in the class's source file.
#define REGISTER_COMPONENT(T) REGISTER_COMPONENT_AS(T, #T)
