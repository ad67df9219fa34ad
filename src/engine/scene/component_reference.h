#pragma once

#include <string>

namespace engine {

/// The reference of every registered component, as Markdown: its fields and properties with their
/// kind of value, default and what they accept, and its operations with their arguments. It is
/// written from the same descriptions that scene files are read by, so it cannot fall behind.
std::string WriteComponentReference();

}  // namespace engine
