#include "engine/android/java.h"
#include "engine/java/start_java.h"
#include "platform_sdk/android/android_api.h"

namespace platform_sdk {

Backend& LinkedBackend() {
    if (!engine::IsAndroid()) {
        engine::StartJava();
    }
    return AndroidApi::Instance();
}

}  // namespace platform_sdk
