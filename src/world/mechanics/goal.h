#pragma once

#include "world/mechanics/base_goal.h"
#include "world/performance/appearable.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace world {

enum class GoalType { EnterChapter, PassLevel };

constexpr std::string_view EnumNames(GoalType) {
    return "EnterChapter PassLevel";
}

/// A level's exit door, or the door into a chapter. It can be entered once.
class Goal final : public BaseGoal, public IAppearable {
public:
    using GoalType = world::GoalType;

    static void Describe(TypeInfo<Goal>& type);

    void CloseDoor() override { Start(CloseDoorCoroutine()); }
    void Appear() override;
    void Disappear() override { GetNode().SetActive(false); }
    /// Fades the DoorButton out.
    void Hide();
    /// Switches the trigger, and so whether the door can be entered.
    void SetActive(bool value);

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    GoalType goalType = GoalType::PassLevel;
    Ref<Animator> animator;
    /// Switched on at the entry: a floor, for a door that has none.
    Ref<Node> GoalCollider;
    bool DisappearOnAwake = false;
    /// The figure fades away in it.
    bool IsGrayDoor = false;
    Ref<SpriteRenderer> DoorButton;
    Ref<SpriteRenderer> DoorFront;
    int Chapter = 0;

private:
    void AdmitPlayer();
    void AdmitCompanion();
    void Open();
    /// Moves the animator on, in the colour that stands out from the zone.
    void TriggerDoorColor();
    Routine CloseDoorCoroutine();

    /// The companion came first, and the figure has no part in the closing.
    bool playerCTouched = false;
};

}  // namespace world
