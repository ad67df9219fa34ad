#pragma once

#include <string>

namespace base {

/// A random (version 4) GUID: lower-case digits in groups of 8-4-4-4-12. Safe on any thread.
std::string NewGuid();

/// A random GUID as 32 digits, without hyphens.
std::string NewCompactGuid();

}  // namespace base
