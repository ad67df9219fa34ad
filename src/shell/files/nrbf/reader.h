#pragma once

#include <string_view>

#include "shell/files/nrbf/graph.h"

namespace shell::nrbf {

/// Reads one stream, whatever the bytes, within the limits of graph.h. Throws FormatError.
Graph Read(std::string_view bytes);

}  // namespace shell::nrbf
