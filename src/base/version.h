#pragma once

#include <string_view>

namespace base {

/// The program's version, as the build names it.
std::string_view ApplicationVersion();

}  // namespace base
