#pragma once

#include <string>
#include <string_view>

namespace platform_sdk {

/// A server's answer as it may be logged: JSON with "***" for every token, auth info, password and
/// identity-card number. Of a text that is no JSON object, only the length is told.
std::string Redacted(std::string_view answer);

}  // namespace platform_sdk
