/*
 * Registers the component that runs the Timer's callbacks once a frame.
 */
#include "passport/windows/timer.h"

#include "engine/scene/type_info.h"

namespace passport {

REGISTER_COMPONENT(TimerDriver);

}  // namespace passport
