#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform_sdk {

/// Adds the lines of a properties file to `entries`. Comments and empty lines get keys that begin
/// with "#". Throws at any other key that is there already, keeping what was read before it.
void ReadProperties(std::string_view text, std::map<std::string, std::string>& entries);

}  // namespace platform_sdk
