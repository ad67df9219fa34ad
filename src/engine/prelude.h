#pragma once

// What nearly every component's header needs.

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_event.h"
