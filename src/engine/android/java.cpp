/*
 * Recognises the Android program by its registered JavaRuntime service.
 */
#include "engine/android/java.h"

#include "engine/core/services.h"

namespace engine {

bool IsAndroid() {
    return CurrentServices().Find<JavaRuntime>() != nullptr;
}

}  // namespace engine
