/*
 * Turns a text such as "Door:Lamp.on" into a member that can be used again and again. The
 * constructor does the parsing and reports mistakes against the data. It either binds the member
 * to an object found at once or, when a component is named without a path and the origin has none,
 * keeps only its class. Resolve then returns the bound object while it lives, or searches the
 * scenes anew on each call.
 */
#include "engine/scene/target.h"

#include <fmt/format.h>

#include "engine/scene/node_path.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"

namespace engine {
namespace {

// The first match in component order wins, and IsA lets a component of a derived class answer to
// its base's name.
Component* FindOn(const Node& node, const Type& type) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        if (node.ComponentAt(i).GetType().IsA(type)) {
            return &node.ComponentAt(i);
        }
    }
    return nullptr;
}

/// The scene keeps a list of the active ones, since a binding may be called in every frame.
Component* FindInScenes(const ComponentClass& named) {
    Scenes& scenes = The<Scenes>();
    if (Component* active = scenes.FindNamed(named)) {
        return active;
    }
    // With no active match, inactive nodes count too, so a binding can still reach a component
    // that is switched off.
    Component* found = nullptr;
    const Type& type = named.type();
    scenes.Walk(Search::All, [&](Node& node) { return (found = FindOn(node, type)); });
    return found;
}

BoundMember FindMember(const Type& type, void* object, std::string_view name, const Data& source,
                       std::optional<int> arity) {
    const BoundMember found = type.Find(object, name, arity);
    // This can hold only when an arity was given, since without one both look-ups are the same;
    // that makes reading *arity below sound.
    if (!found && type.Find(object, name)) {
        source.Fail(fmt::format("{}.{} does not take {} argument(s)", type.Name(), name, *arity));
    }
    if (!found) {
        source.Fail(fmt::format("{} has no member \"{}\"", type.Name(), name));
    }
    return found;
}

}  // namespace

Target::Target(std::string_view text, const Data& source, const ReadContext& context,
               std::optional<int> arity) {
    // The last colon divides the text, so a path may hold colons of its own.
    const size_t colon = text.rfind(':');
    const bool hasPath = colon != text.npos;
    const Ref<Node> node =
        hasPath ? FindNode(text.substr(0, colon), context.origin) : context.origin;
    if (hasPath && !node) {
        source.Fail(fmt::format("there is no node \"{}\"", text.substr(0, colon)));
    }

    // Without a colon, npos + 1 wraps round to 0 and the whole text is the name.
    const std::string_view name = text.substr(colon + 1);
    const size_t dot = name.find('.');
    if (dot == name.npos) {
        if (!node) {
            source.Fail(fmt::format("\"{}\" names neither a node nor a component", text));
        }
        Bind(*node, FindMember(TypeOf<Node>(), node.Get(), name, source, arity));
        return;
    }

    const ComponentClass* componentClass = ComponentClass::Find(name.substr(0, dot));
    if (componentClass == nullptr) {
        source.Fail(fmt::format("unknown component \"{}\"", name.substr(0, dot)));
    }
    const Type& type = componentClass->type();
    const std::string_view memberName = name.substr(dot + 1);
    if (Component* component = node ? FindOn(*node, type) : nullptr) {
        // The component's own type is searched, not the named one, so members that a derived class
        // adds are found as well.
        Bind(*component,
             FindMember(component->GetType(), component->Described(), memberName, source, arity));
    } else if (hasPath) {
        source.Fail(fmt::format("\"{}\" has no {}", node->Path(), type.Name()));
    } else {
        // No object exists yet, so the null one serves only to check the name and arity now, while
        // the data can still be blamed.
        member = FindMember(type, nullptr, memberName, source, arity).member;
        soughtClass = componentClass;
    }
}

BoundMember Target::Resolve() const {
    if (soughtClass == nullptr) {
        // The raw object pointer is handed out only while owner still refers to something.
        return owner ? BoundMember{member, object} : BoundMember{};
    }
    Component* component = FindInScenes(*soughtClass);
    return component
               ? component->GetType().Find(component->Described(), member->name, member->arity)
               : BoundMember{};
}

void Target::Bind(Object& newOwner, BoundMember bound) {
    owner = newOwner;
    member = bound.member;
    object = bound.object;
}

}  // namespace engine
