/*
 * Tweens the node's scale to TargetScale, starting from whatever scale it has at the call.
 * TargetScale is the scale to end at, not a factor on the present one.
 */
#include "world/mechanics/switches/object_scale_setter.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(ObjectScaleSetter);

void ObjectScaleSetter::Describe(TypeInfo<ObjectScaleSetter>& type) {
    type.Field("Duration", &ObjectScaleSetter::Duration);
    type.Field("TargetScale", &ObjectScaleSetter::TargetScale);
    type.Field("ease", &ObjectScaleSetter::ease);
    type.Operation("SetScale", &ObjectScaleSetter::SetScale);
}

void ObjectScaleSetter::SetScale() {
    TweenScale(GetNode(), TargetScale, Duration).SetEase(ease);
}

}  // namespace world
