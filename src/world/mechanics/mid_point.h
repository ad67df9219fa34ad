#pragma once

#include "world/mechanics/base_goal.h"
#include "world/performance/appearable.h"

namespace engine {
class Animator;
}

namespace world {

enum class MidPointType { Door, Button };

constexpr std::string_view EnumNames(MidPointType) {
    return "Door Button";
}

/// A mark within a level that stops the figure once: it either grows into a door, or is pressed
/// and vanishes. It leaves the figure slow and without controls, for the scene to restore.
class MidPoint final : public BaseGoal, public IAppearable {
public:
    using MidPointType = world::MidPointType;

    static void Describe(TypeInfo<MidPoint>& type);

    void CloseDoor() override { Start(CloseDoorCoroutine()); }
    void Appear() override;
    void Disappear() override { GetNode().SetActive(false); }

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    MidPointType Type = MidPointType::Door;
    /// Switched on by a door, and off by a button.
    Ref<Node> MidPointTrigger;
    Ref<Animator> animator;
    bool DisappearOnAwake = false;

private:
    Routine CloseDoorCoroutine();
};

}  // namespace world
