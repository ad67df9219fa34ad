#pragma once

#include <functional>
#include <vector>

#include "engine/scene/project.h"
#include "world/player/input_detector.h"
#include "world/prelude.h"

namespace engine {
class Animator;
class AnimatorController;
class RigidBody;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace world {

class PlayerState;

/// The figure that the user steers. It measures the ground, runs the current movement state, and
/// offers scenes the means to take its controls, move it and fade it.
class Player final : public Component {
public:
    static constexpr float Width = 0.5f;
    static constexpr float Height = 1;
    static constexpr Vec2 Size{Width, Height};
    static constexpr LayerMask GroundLayerMask = LayerMask::Of(8);
    static constexpr std::string_view Tag = "Player";

    static void Describe(TypeInfo<Player>& type);
    /// The scene's figure; absent when there is none.
    static Ref<Player> Find();
    static bool IsTagged(const Collider& collider);
    /// Whether a box of the figure's size at `centre` overlaps `collider`, and that is on `layers`.
    static bool BoxOverlaps(Vec2 centre, const Collider& collider,
                            LayerMask layers = LayerMask::All());

    // What the user may do: the bits of the control word.

    bool CanOperate() const { return ControlAttribute(0); }
    void SetCanOperate(bool value) { SetControlAttribute(value, 0); }
    /// While clear, the figure keeps the direction it last walked in.
    bool CanControl() const { return ControlAttribute(1); }
    void SetCanControl(bool value) { SetControlAttribute(value, 1); }
    bool CanJump() const { return ControlAttribute(2); }
    void SetCanJump(bool value) { SetControlAttribute(value, 2); }
    bool CanChangeColor() const { return ControlAttribute(3); }
    void SetCanChangeColor(bool value) { SetControlAttribute(value, 3); }
    /// While clear, physics does not move the figure sideways either.
    bool CanHorizontalControl() const { return ControlAttribute(4); }
    void SetCanHorizontalControl(bool value) { SetControlAttribute(value, 4); }
    bool CanGoLeft() const { return ControlAttribute(5); }
    void SetCanGoLeft(bool value) { SetControlAttribute(value, 5); }
    bool CanGoRight() const { return ControlAttribute(6); }
    void SetCanGoRight(bool value) { SetControlAttribute(value, 6); }
    void SetControlAttribute(bool value, int bit);
    /// CanHorizontalControl and CanJump together.
    void SetCanWalkAndJump(bool value);

    bool ReverseControl() const { return inputDetector.ReverseControl; }
    void SetReverseControl(bool value) { inputDetector.ReverseControl = value; }
    void IgnoreHeldJump() { inputDetector.IgnoreHeldJump(); }
    bool FaceLeft() const;
    void SetFaceLeft(bool value) { GetNode().SetLocalScale({value ? -1 : 1, 1}); }
    /// An inactive figure counts as dead, and takes no part in physics.
    void SetActive(bool value);

    bool IsStand() const;
    /// Whether the user steers left or right.
    bool IsMoving() const { return isMoving; }
    /// The seconds that a jump takes on level ground.
    float DropTime() const { return 2 * std::sqrt(-2 * jumpHeight / gravity); }
    /// The upward speed that lifts the figure by `height`.
    float SpeedToRise(float height) const { return std::sqrt(-2 * gravity * height); }
    /// Where its velocity takes it in one physics step.
    Vec2 NextPosition() const;

    /// Hides the figure, and after `delay` real seconds lets it drop in from just above.
    void Born(float delay) { Start(BornSteps(delay)); }
    void Revive() { SetActive(true); }

    // Scripted moves. Each takes walking and jumping away, and puts them back as they were.

    void MoveXTo(float x, std::function<void()> onComplete = {}, bool autoDuration = true,
                 float duration = 0);
    void JumpTo(float x);
    void AccelerateAutoMoveX(float x, float accelerateDuration, float maxSpeed);

    void FadeAppear(float duration);
    void FadeOut(float duration);
    void FadeToShadow(float duration);

    /// `action` runs at every jump, for as long as `owner` lives.
    void AddDelegateOnJump(Ref<Object> owner, std::function<void()> action);
    /// Removes all that `owner` added.
    void RemoveDelegateOnJump(Ref<Object> owner);

    void OnLoad() override;
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// The states on the figure's node, unless the scene lists them.
    std::vector<Ref<PlayerState>> playerStates;
    Ref<PlayerState> currentState;
    int controlAttribute = 127;
    float gravity = 0;  // negative
    float moveSpeed = 0;
    /// The steepest slope that the figure stands on, in degrees.
    float bevelMoveAngle = 0;
    /// Seconds of walking between two footsteps.
    float moveAudioTime = 0;
    float jumpHeight = 0;
    /// How far below the view the figure dies.
    float deathDistance = 0;
    Ref<SpriteRenderer> spriteRenderer;
    Asset<AnimatorController> shadowAnimator;
    Asset<Sprite> shadowSprite;

    // The box under the feet in which the figure looks for ground.
    Vec2 downOverlapOffset{0, -0.5f};
    Vec2 downOverlapSize{0.45f, 0.3f};

    InputDetector inputDetector;
    Ref<Animator> animator;
    Ref<RigidBody> playerRigidbody;
    Ref<Collider> playerCollider;

    /// A jump was asked for before the landing.
    bool jumpDelay = false;
    /// The lowest vertical speed of this fall.
    float fallEndSpeed = 0;
    bool lastStandHeavy = false;
    /// A script, not the input, says whether the figure is shown walking.
    bool movingforceControl = false;
    bool isOnGround = true;
    /// The slope underfoot in degrees; positive where the ground falls to the right.
    float angle = 0;
    bool isDeath = false;
    Event<> HandlePlayerDie;

private:
    struct Controls {
        bool canWalk;
        bool canJump;
    };

    bool ControlAttribute(int bit) const { return (controlAttribute >> bit & 1) != 0; }
    std::vector<Ref<Collider>> CollidersUnderfoot() const;
    float GetBevelAngle() const;
    bool IsBelowView() const;
    void Die();
    void Animate();
    Routine BornSteps(float delay);

    Controls TakeControlsFacing(float x);
    void GiveBack(Controls controls);
    void ShowScriptedWalk();
    Routine AccelerateSteps(float x, float accelerateDuration, float maxSpeed);

    bool isMoving = false;
};

}  // namespace world
