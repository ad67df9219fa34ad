#pragma once

#include <vector>

#include "world/mechanics/switches/operable_object.h"
#include "world/performance/appearable.h"

namespace world {

class OperatorCollider;
class Player;

using TargetList = std::vector<Ref<OperableObject>>;

/// One signal of a switch, and who gets it.
struct SignalSender {
    static void Describe(TypeInfo<SignalSender>& type);

    TargetList targets;
    Signal signal = Signal::cyan;
};

using SignalSenderList = std::vector<SignalSender>;

/// A switch. The figure works it from inside its trigger zone, by key, by a tap on it, or just by
/// walking in.
class Operator : public Component, public IAppearable, public IMuteAppearable {
public:
    using Signal = world::Signal;

    static void Describe(TypeInfo<Operator>& type);
    static Color ToColor(Signal signal);
    /// Whether any switch lies under that pixel of the screen.
    static bool IsHitOperator(Vec2 pixel);

    /// With `check`, only if the figure stands here, may operate, and the switch has cooled down.
    void Operate(bool check);
    void SendSignal(Ref<OperableObject> receiver, Signal signal) { receiver->GetSignal(signal); }

    void Appear() override;
    void Disappear() override;
    void MuteAppear() override;
    void FadeDisappear(float duration);

    void OnLoad() override;
    void OnStart() override;
    void OnFrame() override;
    /// A hidden switch is not told when the figure leaves.
    void OnDisable() override { SetPlayerIn(false); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The node is destroyed `Delay` seconds after the first operation.
    bool Disposable = false;
    float Delay = 0;
    /// Walking in operates it.
    bool EnterTrigger = false;
    SignalSenderList SignalSenders;
    float CoolDownTime = 0.9f;
    bool DisappearOnAwake = false;
    float AppearDuration = 1;

private:
    void SetPlayerIn(bool value);
    bool IsReady() const;
    bool IsTapped() const;
    bool IsSpent() const { return isActived && Disposable; }

    Ref<Player> player;
    Ref<world::OperatorCollider> OperatorCollider;
    bool playerEnter = false;
    double lastOperateTime = -2;
    bool isActived = false;
};

}  // namespace world
