#pragma once

#include "engine/animation/tween.h"
#include "world/performance/appearable.h"

namespace engine {
class SpriteRenderer;
}

namespace world {

/// A plank that tips by the colour of its zone: right end up in red, down otherwise. Ground near
/// its ends holds it, and it kicks the wheels whose paddles it strikes. Angles are in degrees,
/// counter-clockwise from the way its node was placed.
class Seesaw final : public Component, public IAppearable, public IMuteAppearable {
public:
    static void Describe(TypeInfo<Seesaw>& type);

    float TargetAngle() const { return targetAngle; }
    /// A change is heard.
    void SetTargetAngle(float value);

    void MaxAngleDampToTarget(float duration) { DampTo(dampTargetAngle, duration); }
    void AngleDampToZero(float duration) { DampTo(0, duration); }

    // While the seesaw moves, these last only until its next look at the ground.
    void RightUnstuck() { rightStuck = false; }
    void LeftUnstuck() { leftStuck = false; }
    void RightStuckSwitch() { rightStuck = !rightStuck; }
    void LeftStuckSwitch() { leftStuck = !leftStuck; }

    void Appear() override;
    void Disappear() override;
    void MuteAppear() override;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    float maxAngle = 30;
    /// Right end down in red, and up in black.
    bool Reverse = false;
    /// Ground above an end holds it level; otherwise ground below does.
    bool UpStuck = true;
    float rotateSpeed = 80;  // degrees per second squared
    /// It begins fully tipped, and not level.
    bool SetRotationOnAwake = false;
    float angle = 0;
    bool DisappearOnAwake = false;
    float dampTargetAngle = 0;
    bool mute = false;
    /// Grains for each unit, in the dissolve by which it appears.
    float NoiseDensity = 2.5f;

private:
    // A side is -1 for the left end and 1 for the right.
    bool IsEndStuck(float side) const;
    bool IsEndWedged(float side) const;
    bool IsBlocked(Vec2 offset, bool looksUp) const;

    float ChooseTarget() const;
    void Swing();
    void DampTo(float amplitude, float duration);
    Ref<SpriteRenderer> Mask() const;

    bool active = true;
    float targetAngle = 0;
    float basicAngle = 0;
    float angularVel = 0;
    bool rightStuck = false;
    bool leftStuck = false;
    float length = 0;
    Tween damping;
};

}  // namespace world
