/*
 * Turns the figure's presence and the player's input into signals for receivers. The trigger
 * callbacks keep playerEnter up to date, and while it is set OnFrame looks for the key or a tap
 * and calls Operate(true), which asks IsReady first. Walking into a switch with EnterTrigger skips
 * that question. Operate calls GetSignal on the targets directly, then leaves the visible reaction
 * to the child OperatorCollider, which OnLoad has to find before anything is shown or hidden.
 */
#include "world/mechanics/switches/operator.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/switches/operator_collider.h"
#include "world/needs/game_state.h"
#include "world/needs/sounds.h"
#include "world/player/player.h"

namespace world {
namespace {

// Converts the pixel to a world point and keeps the colliders there whose own node has an
// OperatorCollider. Without a main camera the list is empty, so nothing counts as hit.
std::vector<Ref<OperatorCollider>> SwitchesAt(Vec2 pixel) {
    std::vector<Ref<OperatorCollider>> switches;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return switches;
    }
    const Vec2 point = camera->ScreenToWorld(pixel);
    for (const Ref<Collider>& collider : The<Physics>().OverlapPoint(point)) {
        if (const auto found = collider->GetNode().GetComponent<OperatorCollider>()) {
            switches.push_back(found);
        }
    }
    return switches;
}

}  // namespace

REGISTER_COMPONENT(Operator);

void SignalSender::Describe(TypeInfo<SignalSender>& type) {
    type.Field("targets", &SignalSender::targets);
    type.Field("signal", &SignalSender::signal);
}

void Operator::Describe(TypeInfo<Operator>& type) {
    type.Field("Disposable", &Operator::Disposable);
    type.Field("Delay", &Operator::Delay).AtLeast(0);
    type.Field("EnterTrigger", &Operator::EnterTrigger);
    type.Field("SignalSenders", &Operator::SignalSenders);
    type.Field("CoolDownTime", &Operator::CoolDownTime).AtLeast(0);
    type.Field("DisappearOnAwake", &Operator::DisappearOnAwake);
    type.Field("AppearDuration", &Operator::AppearDuration).AtLeast(0);
    type.Query("IsReady", &Operator::IsReady);
    type.Operation("Operate", &Operator::Operate);
    type.Operation("SendSignal", &Operator::SendSignal);
    type.Operation("Appear", &Operator::Appear);
    type.Operation("MuteAppear", &Operator::MuteAppear);
    type.Operation("Disappear", &Operator::Disappear);
    type.Operation("FadeDisappear", &Operator::FadeDisappear);
}

Color Operator::ToColor(Signal signal) {
    // In the order of Signal.
    static constexpr std::array<Color, 9> Colors{{
        {0, 1, 1, 1},
        {0.5f, 0.5f, 0.5f, 1},
        {1, 0, 1, 1},
        {1, 0, 0, 1},
        {1, 1, 0, 1},
        {0, 0, 0, 1},
        {1, 1, 1, 1},
        {0, 1, 0, 1},
        {0, 0, 1, 1},
    }};
    // Red has the value 3 and picks {1, 0, 0, 1}. A value of 9 or more gives the transparent
    // colour, and so does a negative one, which becomes a huge index.
    const auto index = static_cast<size_t>(signal);
    return index < Colors.size() ? Colors[index] : Color{0, 0, 0, 0};
}

bool Operator::IsHitOperator(Vec2 pixel) {
    return !SwitchesAt(pixel).empty();
}

void Operator::OnLoad() {
    // Here and not at the start, so that a switch that begins inactive can be made to appear.
    OperatorCollider = GetNode().GetComponentInChildren<world::OperatorCollider>(Search::All);
    // The link back lets code that has found the collider reach its switch.
    OperatorCollider->Opt = this;
}

void Operator::OnStart() {
    player = Player::Find();
    if (DisappearOnAwake) {
        Disappear();
    }
}

void Operator::OnFrame() {
    if (playerEnter && (player->inputDetector.PressOperateDown() || IsTapped())) {
        Operate(true);
    }
}

bool Operator::IsTapped() const {
    // Any finger counts, since the first may be resting on the joystick. The panels are hit-tested
    // only for a press, not in every frame that the figure stands at the switch.
    return std::ranges::any_of(The<Input>().Pointer().Events(), [&](const PointerInput& event) {
        // Where switches overlap, SwitchesAt returns several, so the tap counts here if this
        // switch's own collider is among them.
        return event.kind == PointerInput::Kind::Down && The<GameState>().PointerReachesLevel() &&
               std::ranges::count(SwitchesAt(event.position), OperatorCollider) > 0;
    });
}

// The start value of lastOperateTime lets a new switch work at once: with the default cool-down,
// -2 + 0.9 = -1.1 is already past at time 0. A cool-down of 3 would hold it back until time 1.
bool Operator::IsReady() const {
    return playerEnter && player->CanOperate() &&
           The<Time>().Now() >= lastOperateTime + CoolDownTime && player->IsStand();
}

void Operator::Operate(bool check) {
    if (check && !IsReady()) {
        return;
    }
    // Stamped before the signals go out, so a handler that leads back to Operate(true) meets the
    // cool-down. Unchecked operations start the cool-down as well.
    lastOperateTime = The<Time>().Now();
    for (const SignalSender& sender : SignalSenders) {
        for (const Ref<OperableObject>& target : sender.targets) {
            // An empty target is logged and passed over, and the remaining targets still get their
            // signal.
            if (target) {
                target->GetSignal(sender.signal);
            } else {
                base::LogWarning("Operate target is null.");
            }
        }
    }
    OperatorCollider->SetTrigger("Operate");
    PlayEffect("Operator_Click");
    if (Disposable) {
        GetNode().DestroyAfter(Delay);
    }
}

void Operator::SetPlayerIn(bool value) {
    // The animators hear only of a change, so a repeated value costs nothing. OnDisable comes
    // through here too, when there may be no collider left to tell.
    if (std::exchange(playerEnter, value) != value && OperatorCollider) {
        OperatorCollider->SetBool("PlayerIn", value);
    }
}

void Operator::OnTriggerEnter(Collider& other) {
    // Once walking in has worked a Disposable switch, it ignores the zone while Delay runs out.
    // Without this, stepping out and in again would send the signals twice.
    if (!Player::IsTagged(other) || IsSpent()) {
        return;
    }
    SetPlayerIn(true);
    if (EnterTrigger) {
        Operate(false);
        isActived = Disposable;
    }
}

void Operator::OnTriggerExit(Collider& other) {
    // Platforms pass through the zone too, and must not put out the light of a switch in reach.
    if (Player::IsTagged(other) && !IsSpent()) {
        SetPlayerIn(false);
    }
}

void Operator::Appear() {
    MuteAppear();
    PlayEffect("Operator_Appear");
}

void Operator::MuteAppear() {
    GetNode().SetActive(true);
    // The fade starts from the alpha the sprites have now. After Disappear that is 0, so the
    // switch comes up from nothing.
    OperatorCollider->Appear(AppearDuration);
}

void Operator::Disappear() {
    OperatorCollider->Disappear();
    GetNode().SetActive(false);
}

void Operator::FadeDisappear(float duration) {
    OperatorCollider->FadeDisappear(duration);
    // The node has to stay active for as long as the fade lasts, or the switch would vanish at
    // once.
    After(duration, [this] { GetNode().SetActive(false); });
}

}  // namespace world
