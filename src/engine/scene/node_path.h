#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace engine {

/// The node that `path` names in data, active or not; absent when there is none.
///
///   "."  ".."     `origin`, and its parent
///   "/Door"       a top-level node
///   "Door"        the nearest node of that name: below `origin`, else below its parent, and so on
///   "Door/Light"  from there a child, or else any node below
///
/// Without an origin, a bare name prefers an active node.
Ref<Node> FindNode(std::string_view path, Ref<Node> origin = {});

}  // namespace engine
