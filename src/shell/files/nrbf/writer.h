#pragma once

#include <string>

#include "shell/files/nrbf/graph.h"

namespace shell::nrbf {

/// Writes what the graph's root leads to, breadth first. Member types are taken from the values,
/// so instances of one class must agree in them, and none may be null. The classes belong to the
/// system or to the root's library. Throws FormatError.
std::string Write(const Graph& graph);

}  // namespace shell::nrbf
