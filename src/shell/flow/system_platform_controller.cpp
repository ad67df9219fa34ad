/*
 * Fires one of two scene events as the component is created: OhterAction on Android, and
 * WindowsAction on every other platform.
 */
#include "shell/flow/system_platform_controller.h"

#include "engine/android/java.h"
#include "engine/scene/type_info.h"

namespace shell {

REGISTER_COMPONENT(SystemPlatformController);

void SystemPlatformController::Describe(TypeInfo<SystemPlatformController>& type) {
    type.Field("WindowsAction", &SystemPlatformController::WindowsAction);
    type.Field("OhterAction", &SystemPlatformController::OhterAction);
}

void SystemPlatformController::OnCreate() {
    (IsAndroid() ? OhterAction : WindowsAction).Invoke();
}

}  // namespace shell
