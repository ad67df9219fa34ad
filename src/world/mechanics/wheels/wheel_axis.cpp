/*
 * Passes a wheel's lit state to its animator, as the bool "IsActived"; the spelling has to match
 * the animator's own parameter.
 */
#include "world/mechanics/wheels/wheel_axis.h"

#include "engine/animation/animator.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(WheelAxis);

void WheelAxis::Describe(TypeInfo<WheelAxis>& type) {
    type.Field("animator", &WheelAxis::animator);
    type.Setter("AxisActive", &WheelAxis::SetAxisActive);
}

void WheelAxis::SetAxisActive(bool value) {
    animator->SetBool("IsActived", value);
}

}  // namespace world
