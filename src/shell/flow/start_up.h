#pragma once

#include <optional>
#include <string>

// What both start screens do behind their pictures.

namespace shell {

void HookCrashReporter();
/// Returns the id of the sales channel.
std::optional<std::string> StartPlatformSdk();

}  // namespace shell
