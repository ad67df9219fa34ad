/*
 * Gathers the balls under its node once, at the start, and relays shaking and swelling to them;
 * before that the list is empty and a cue reaches none.
 */
#include "world/mechanics/pills/balls.h"

#include "engine/scene/type_info.h"
#include "world/mechanics/pills/ball.h"
#include "world/mechanics/pills/members.h"

namespace world {

REGISTER_COMPONENT(Balls);

void Balls::Describe(TypeInfo<Balls>& type) {
    type.Field("ExpendTargetSize", &Balls::ExpendTargetSize);
    type.Field("ExpendDuration", &Balls::ExpendDuration);
    type.Setter("ShakeActive", &Balls::SetShakeActive);
    type.Operation("Expend", &Balls::Expend);
}

void Balls::OnStart() {
    balls = MembersOf<Ball>(GetNode());
}

// Ball::OnStart clears this flag, so the balls must have started before it is set.
void Balls::SetShakeActive(bool value) {
    for (const Ref<Ball>& ball : balls) {
        ball->ShakeActive = value;
    }
}

void Balls::Expend() {
    for (const Ref<Ball>& ball : balls) {
        ball->Expend(ExpendTargetSize, ExpendDuration);
    }
}

}  // namespace world
