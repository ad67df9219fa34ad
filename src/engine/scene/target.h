#pragma once

#include <optional>
#include <string>

#include "engine/scene/type.h"

namespace engine {

/// A member of a node or component, as data names it:
///
///   "PATH:Component.member"   on the node at PATH (see node_path.h)
///   "PATH:member"             of that node itself, such as `active`, `at` or `x`
///   "Component.member"        on the origin if it has one; else the scene's first, whenever used
class Target {
public:
    Target() = default;
    /// Throws a DataError against `source` when the node, class or member is unknown. With
    /// `arity`, the member must take that many arguments.
    Target(std::string_view text, const Data& source, const ReadContext& context,
           std::optional<int> arity = std::nullopt);

    /// The member on its object, for the duration of a call; empty when the object is gone.
    BoundMember Resolve() const;
    const Member& GetMember() const { return *member; }

private:
    void Bind(Object& newOwner, BoundMember bound);

    Ref<Object> owner;
    void* object = nullptr;
    const Member* member = nullptr;
    /// Set when the object is looked for at every use.
    const ComponentClass* soughtClass = nullptr;
};

}  // namespace engine
