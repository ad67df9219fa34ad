#pragma once

#include <map>
#include <string>
#include <string_view>

namespace fuzz {

/// Hands bytes to the game as they could come from outside. It returns whether the game takes or
/// refuses them, and throws only when the game broke one of its own rules.
using Reader = void (*)(std::string_view bytes);

/// By the name of their folder in tests/fuzz/cases.
const std::map<std::string, Reader>& Readers();

}  // namespace fuzz
