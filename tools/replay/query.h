#pragma once

#include <string>
#include <string_view>

namespace replay {

/// The present value of `scene`, `quitting`, `PATH:exists` or a target; throws when there is none.
std::string Query(std::string_view query);

/// Compares as numbers when both are, else as texts. `comparison` is one of == != < >.
bool Compare(std::string_view value, std::string_view comparison, std::string_view expected);

}  // namespace replay
