// A world file that includes only what lies below it, and its own interfaces: the check lets it be.
#include "engine/scene/type_info.h"
#include "platform_sdk/zrsdk.h"
#include "world/needs/sounds.h"
