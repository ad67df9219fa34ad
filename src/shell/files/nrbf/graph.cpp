/*
 * Stores objects under their ids and resolves references through that one map; a taken or unknown
 * id raises FormatError.
 */
#include "shell/files/nrbf/graph.h"

#include <algorithm>
#include <utility>

namespace shell::nrbf {

Value Instance::Member(std::string_view name) const {
    const auto found = std::ranges::find(type->members, name);
    // values runs parallel to type->members, so the position of the name is also the position of
    // its value.
    return found == type->members.end() ? Null() : values.at(found - type->members.begin());
}

Reference Graph::Add(Object object) {
    // One above the highest id in use: after ids 1 and 7 comes 8.
    const std::int32_t id = objects.empty() ? 1 : objects.rbegin()->first + 1;
    Add(id, std::move(object));
    return {id};
}

void Graph::Add(std::int32_t id, Object object) {
    if (!objects.emplace(id, std::move(object)).second) {
        throw FormatError("two objects share an id");
    }
}

const Object& Graph::Follow(const Value& value) const {
    const auto found = objects.find(Expect<Reference>(value).id);
    if (found == objects.end()) {
        throw FormatError("a reference leads nowhere");
    }
    return found->second;
}

}  // namespace shell::nrbf
