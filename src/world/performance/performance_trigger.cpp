/*
 * Fires a scene event when a collider tagged as the player enters, at once or after Delay seconds.
 * A trigger that is not repeatable marks itself spent and has its node destroyed; a repeatable one
 * fires at each entry, and entries during a delay each queue their own call.
 */
#include "world/performance/performance_trigger.h"

#include "base/log.h"
#include "engine/scene/type_info.h"
#include "world/player/player.h"

namespace world {
namespace {

/// How long a spent trigger outlives its event.
constexpr float LingerSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(PerformanceTrigger);

void PerformanceTrigger::Describe(TypeInfo<PerformanceTrigger>& type) {
    type.Field("action", &PerformanceTrigger::action);
    type.Field("Delay", &PerformanceTrigger::Delay);
    type.Field("IsRepeatableTrigger", &PerformanceTrigger::IsRepeatableTrigger);
}

void PerformanceTrigger::OnTriggerEnter(Collider& other) {
    if (isActived || !Player::IsTagged(other)) {
        return;
    }
    Fire();
    if (!IsRepeatableTrigger) {
        isActived = true;
        // The delayed call belongs to this component, so the node has to outlast it: with Delay 2
        // the event fires at 2 s and the node goes at 2.1 s. Until then isActived keeps further
        // entries out.
        GetNode().DestroyAfter(Delay + LingerSeconds);
    }
}

void PerformanceTrigger::Fire() {
    if (Delay < 0) {
        base::LogError("Delay应该是一个正数！");
    } else if (Delay == 0) {
        action.Invoke();
    } else {
        After(Delay, [this] { action.Invoke(); });
    }
}

}  // namespace world
