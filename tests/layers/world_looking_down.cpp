// A world file that includes only what lies below it, its own interfaces and a library that any
// layer may use: the check lets it be.
#include <glm/glm.hpp>

#include "engine/scene/type_info.h"
#include "platform_sdk/zrsdk.h"
#include "world/needs/sounds.h"
