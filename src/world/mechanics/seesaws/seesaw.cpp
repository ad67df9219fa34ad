/*
 * Tips a plank toward an angle that it chooses anew in each active frame. OnFrame casts rays for
 * ground at both ends, ChooseTarget weighs them against the zone's colour, SetTargetAngle stores
 * the result with a sound, and Swing speeds `angle` toward it. maxAngle is the amplitude behind
 * that choice, so DampTo changes the tilt just by gliding that field. `active` gates the frame
 * work: Disappear clears it, and MuteAppear sets it again when the dissolve is complete.
 */
#include "world/mechanics/seesaws/seesaw.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"
#include "world/mechanics/seesaws/seesaw_size_controller.h"
#include "world/mechanics/wheels/colored_wheel.h"
#include "world/mechanics/wheels/stuck_collider.h"
#include "world/needs/sounds.h"
#include "world/player/player.h"

namespace world {
namespace {

constexpr float Left = -1;
constexpr float Right = 1;
constexpr float RayLength = 1.5f;
// Degrees from the target.
constexpr float CoastWithin = 2;
constexpr float SnapWithin = 1;
constexpr float AppearSeconds = 1;
constexpr std::string_view DetectorName = "StuckCollider";

}  // namespace

REGISTER_COMPONENT(Seesaw);

void Seesaw::Describe(TypeInfo<Seesaw>& type) {
    type.Field("maxAngle", &Seesaw::maxAngle).Within(0, 90).Alias("MaxAngle");
    type.Field("Reverse", &Seesaw::Reverse);
    type.Field("UpStuck", &Seesaw::UpStuck);
    type.Field("rotateSpeed", &Seesaw::rotateSpeed).AtLeast(1);
    type.Field("SetRotationOnAwake", &Seesaw::SetRotationOnAwake);
    type.Field("angle", &Seesaw::angle).Within(-90, 90);
    type.Field("DisappearOnAwake", &Seesaw::DisappearOnAwake);
    type.Field("dampTargetAngle", &Seesaw::dampTargetAngle).Within(0, 90).Alias("DampTargetAngle");
    type.Field("mute", &Seesaw::mute).Alias("Mute");
    type.Field("NoiseDensity", &Seesaw::NoiseDensity).AtLeast(0);
    type.Property("TargetAngle", &Seesaw::TargetAngle, &Seesaw::SetTargetAngle);
    type.Operation("MaxAngleDampToTarget", &Seesaw::MaxAngleDampToTarget);
    type.Operation("AngleDampToZero", &Seesaw::AngleDampToZero);
    type.Operation("RightUnstuck", &Seesaw::RightUnstuck);
    type.Operation("LeftUnstuck", &Seesaw::LeftUnstuck);
    type.Operation("RightStuckSwitch", &Seesaw::RightStuckSwitch);
    type.Operation("LeftStuckSwitch", &Seesaw::LeftStuckSwitch);
    type.Operation("Appear", &Seesaw::Appear);
    type.Operation("Disappear", &Seesaw::Disappear);
    type.Operation("MuteAppear", &Seesaw::MuteAppear);
}

void Seesaw::OnStart() {
    Node& node = GetNode();
    const SeesawSizeController& size = *node.GetComponent<SeesawSizeController>();
    length = size.length;
    // The tiling grows with the plank, so the grains keep their size: a length of 7, a width of
    // 0.7 and a density of 2.5 give 17.5 by 1.75.
    Mask()->OwnMaterial().SetVector("_NoiseTex_ST", Vec4(length, size.width, 0, 0) * NoiseDensity);

    basicAngle = node.Rotation();
    if (SetRotationOnAwake) {
        // Black without Reverse, or red with it, starts at -maxAngle, the same side that
        // ChooseTarget picks for them.
        const bool isBlack =
            ColorManager::Instance->PositionColor(node.Position()) == ColorType::Black;
        angle = isBlack != Reverse ? -maxAngle : maxAngle;
    }
    // One that is hidden now would otherwise appear level, and then leap to its tilt.
    node.SetRotation(basicAngle + angle);
    if (DisappearOnAwake) {
        Disappear();
    }
}

void Seesaw::OnFrame() {
    if (!active) {
        return;
    }
    leftStuck = IsEndStuck(Left);
    rightStuck = IsEndStuck(Right);
    SetTargetAngle(ChooseTarget());
    Swing();
}

// The offset is not rotated, so this looks from where the end lies when the plank is level,
// whatever its tilt: 3.5 units to the side for a length of 7.
bool Seesaw::IsEndStuck(float side) const {
    return IsBlocked({side * length / 2, 0}, UpStuck);
}

// Looks from where the end lies at full tilt, along the way that it would have to go.
bool Seesaw::IsEndWedged(float side) const {
    const bool isRaised = side * angle > 0;
    // A length of 7 at 30 degrees puts a raised end about 3.03 out and 1.75 up, where the ray
    // looks down; a lowered end mirrors this and looks up.
    const Vec2 end = Rotated({length / 2, 0}, maxAngle);
    return IsBlocked({side * end.x, isRaised ? end.y : -end.y}, !isRaised);
}

bool Seesaw::IsBlocked(Vec2 offset, bool looksUp) const {
    const std::vector<Hit> hits = The<Physics>().RayCast(
        GetNode().Position() + offset, {0, looksUp ? 1 : -1}, RayLength, Player::GroundLayerMask);
    // The plank itself, paddles and the wheels' detectors do not count as ground, so a wheel that
    // it should kick cannot hold it. One other hit is enough, also behind an ignored one.
    return std::ranges::any_of(hits, [this](const Hit& hit) {
        const Node& other = hit.collider->GetNode();
        return &other != &GetNode() && other.Tag() != "Paddle" && other.Name() != DetectorName;
    });
}

float Seesaw::ChooseTarget() const {
    const ColorType zone = ColorManager::Instance->PositionColor(GetNode().Position());
    const bool raisesRight = zone == (Reverse ? ColorType::Black : ColorType::Red);
    const float tilt = raisesRight ? maxAngle : -maxAngle;
    // Exact equality works here because Swing assigns the target itself on arrival, so a plank
    // held level has an angle of exactly 0.
    if (angle == 0) {
        // Only the end about to move toward the watched side matters. With UpStuck that is the
        // rising end, so the right one when raisesRight; without it, the sinking end, so the left
        // one.
        const bool isHeld = raisesRight == UpStuck ? rightStuck : leftStuck;
        return isHeld ? 0 : tilt;
    }
    // The plank already leans the right way, so neither end is asked about and it goes on to full
    // tilt.
    if ((angle > 0) == raisesRight) {
        return tilt;
    }
    // From here on it has to swing back through level. A wedged end cannot leave its place, so the
    // plank stays on the side that it leans to now.
    if (IsEndWedged(Left) || IsEndWedged(Right)) {
        return -tilt;
    }
    // Ground at either end stops the swing half-way, at level.
    return leftStuck || rightStuck ? 0 : tilt;
}

void Seesaw::SetTargetAngle(float value) {
    const float before = std::exchange(targetAngle, value);
    // A changing amplitude moves the target in every frame, and would pile up a sound for each.
    if (value != before && !mute && (damping.IsDone() || value * before < 0)) {
        PlayEffect(value < before ? "Seesaw_Rotate_Clock" : "Seesaw_Rotate_AntiClock");
    }
}

void Seesaw::Swing() {
    const float delta = The<Time>().Delta();
    const float toGo = targetAngle - angle;
    // After a change of direction the old speed is dropped, so the plank turns back from rest and
    // does not first drift on the wrong way.
    if (toGo == 0 || angularVel * toGo < 0) {
        angularVel = 0;
    }
    // Close to the target the speed stays as it is. Further off, a rotateSpeed of 80 and a frame
    // of 0.02 seconds add 1.6 degrees per second.
    if (std::abs(toGo) >= CoastWithin) {
        angularVel += std::copysign(rotateSpeed * delta, toGo);
    }
    angle += angularVel * delta;
    // A change of sign means that this step went past the target; the angle is then set back onto
    // it, so a long frame causes no overshoot.
    const bool hasCrossed = (targetAngle - angle) * toGo < 0;
    if (hasCrossed || std::abs(toGo) < SnapWithin) {
        angle = targetAngle;
    }
    GetNode().SetRotation(basicAngle + angle);
}

void Seesaw::OnTriggerEnter(Collider& other) {
    const Node& struck = other.GetNode();
    // A plank at its target kicks nothing; a wheel is struck just while there is still way to go.
    if (struck.Name() != DetectorName || struck.Layer() != ColorManager::GROUNDLAYERINDEX ||
        angle == targetAngle) {
        return;
    }
    // The direction follows the target's sign and not the speed, so a swing that ends at level
    // counts with the negative targets.
    const bool isClockwise = targetAngle > 0;
    struck.GetComponent<StuckCollider>()->coloredWheel->ForceRotate(isClockwise ? 1 : -1);
    PlayEffect(isClockwise ? "Wheel_Rotate_01" : "Wheel_Rotate_02");
}

void Seesaw::DampTo(float amplitude, float duration) {
    // Two glides at once would both write maxAngle, so the earlier one has to end first.
    damping.Kill();
    damping = TweenField(this, &Seesaw::maxAngle, amplitude, duration);
}

void Seesaw::Appear() {
    MuteAppear();
    PlayEffect("Seesaw_Appear");
}

void Seesaw::Disappear() {
    active = false;
    GetNode().SetActive(false);
}

void Seesaw::MuteAppear() {
    GetNode().SetActive(true);
    Mask()->OwnMaterial().SetFloat("_Amount", 0);
    TweenMaterialFloat(Mask(), "_Amount", 1, AppearSeconds).EndWith(this).OnComplete([this] {
        // Until the dissolve is complete OnFrame returns early, so the plank neither looks for
        // ground nor tips while it fades in.
        active = true;
    });
}

Ref<SpriteRenderer> Seesaw::Mask() const {
    return GetNode().FindChild("Mask")->GetComponent<SpriteRenderer>();
}

}  // namespace world
