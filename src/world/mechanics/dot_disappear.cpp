/*
 * Once a contact ends, shrinks the dot's node to nothing and fades its sprite out over the same
 * duration; the node itself is not destroyed.
 */
#include "world/mechanics/dot_disappear.h"

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(DotDisappear);

void DotDisappear::Describe(TypeInfo<DotDisappear>& type) {
    type.Field("duration", &DotDisappear::duration);
}

void DotDisappear::OnCollisionExit(const Collision&) {
    TweenScale(GetNode(), 0.0f, duration);
    TweenAlpha(GetNode().GetComponent<SpriteRenderer>(), 0, duration);
}

}  // namespace world
