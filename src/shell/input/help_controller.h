#pragma once

#include "shell/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace world {
class Player;
}

namespace shell {

/// The first level's tutorial, which hands over the jump and then the walk. It runs until it has
/// been finished once.
class HelpController final : public Component {
public:
    static void Describe(TypeInfo<HelpController>& type);

    void OnPlayerJump() { jumpFlag = true; }

    void OnStart() override;
    void OnDestroy() override;

    // The keys for each step, shown where there is a keyboard.
    Ref<CanvasGroup> JumpKeys;
    Ref<CanvasGroup> MoveKeys;

private:
    Routine Teach();
    Routine TeachJump();
    Routine TeachMove();

    Ref<world::Player> player;
    bool jumpFlag = false;
};

}  // namespace shell
