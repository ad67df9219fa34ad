#include "platform_sdk/desktop/windows_api.h"

namespace platform_sdk {

Backend& LinkedBackend() {
    return WindowsApi::Instance();
}

}  // namespace platform_sdk
