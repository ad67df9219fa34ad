/*
 * Handles permissions by calling methods of the Android activity by name. Each public function
 * tests IsAndroid before it uses Activity(), which needs the JavaRuntime service.
 */
#include "engine/android/permissions.h"

#include "engine/android/java.h"
#include "engine/core/services.h"

namespace engine {
namespace {

const JavaObject& Activity() {
    return The<JavaRuntime>().CurrentActivity();
}

}  // namespace

PermissionState CheckPermission(const std::string& permission) {
    if (!IsAndroid() || Activity().CallForBool("hasPermission", {permission})) {
        return PermissionState::Granted;
    }
    // Reached only without the permission.
    return Activity().CallForBool("mayAskFor", {permission}) ? PermissionState::ShouldAsk
                                                             : PermissionState::Denied;
}

PermissionState RequestPermission(const std::string& permission) {
    if (IsAndroid()) {
        Activity().Call("askFor", {permission});
    }
    // The call above returns no answer, so the state is read afresh.
    return CheckPermission(permission);
}

void OpenApplicationSettings() {
    if (IsAndroid()) {
        Activity().Call("openSettings");
    }
}

}  // namespace engine
