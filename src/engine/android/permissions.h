#pragma once

#include <string>

// Android's run-time permissions. In the desktop program everything is granted.

namespace engine {

enum class PermissionState {
    Granted,
    /// Asking again is not possible; only the settings page can grant it.
    Denied,
    ShouldAsk,
};

PermissionState CheckPermission(const std::string& permission);
/// Returns when the user has answered.
PermissionState RequestPermission(const std::string& permission);
/// Opens the system's settings page for this application.
void OpenApplicationSettings();

}  // namespace engine
