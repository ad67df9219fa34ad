#pragma once

#include <functional>

#include "world/prelude.h"

namespace world {

/// Calls `beat` at once, and then again and again for `duration` seconds, at intervals that grow
/// from 0.8 to 2 seconds.
Routine CalmingBeat(float duration, std::function<void()> beat);

}  // namespace world
