#pragma once

#include <vector>

#include "world/prelude.h"

namespace world {

/// The T of each direct child of `group` that has one.
template <typename T>
std::vector<Ref<T>> MembersOf(const Node& group) {
    std::vector<Ref<T>> members;
    for (const Ref<Node>& child : group.Children()) {
        if (const Ref<T> member = child->GetComponent<T>()) {
            members.push_back(member);
        }
    }
    return members;
}

}  // namespace world
