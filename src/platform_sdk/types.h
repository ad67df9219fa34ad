#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/json.h"

namespace platform_sdk {

/// A text that may be absent, which on the wire is JSON's or Java's null.
using OptionalText = std::optional<std::string>;

/// A JSON object, or null for none.
using Options = base::Json;

using TextMap = std::map<std::string, std::string>;

/// Receives the answer to a named extension call.
using CallZRMethodCallback = std::function<void(int code, const std::string& result)>;

}  // namespace platform_sdk
