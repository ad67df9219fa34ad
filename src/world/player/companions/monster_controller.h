#pragma once

#include "world/prelude.h"

namespace engine {
class Animator;
}

namespace world {

/// The monster, which is shown walking whenever the player is, and can turn into a person.
class MonsterController final : public Component {
public:
    static void Describe(TypeInfo<MonsterController>& type);

    /// As soon as CanMorphActor is 1.
    void MorphToCharactor() { Start(MorphWhenAllowed()); }

    void OnFrame() override;

    /// The animation sets it to 1 in the frames that the change can begin from.
    int CanMorphActor = 0;
    Ref<Animator> MonsterAnimator;
    Ref<Animator> PlayerAnimator;

private:
    Routine MorphWhenAllowed();
};

}  // namespace world
