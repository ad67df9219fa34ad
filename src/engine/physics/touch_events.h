#pragma once

#include "engine/physics/touch_list.h"

namespace engine {

/// Tells components of the touches that ended with a step, then of those that began or last.
/// They may change or destroy anything meanwhile.
void ReportTouches(const TouchList& before, const TouchList& now);

/// Tells those that `collider` touches of its end, while they can still look at it.
void ReportEndOf(const Collider& collider, const TouchList& now);

}  // namespace engine
