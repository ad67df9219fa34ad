/*
 * Runs the lesson as a coroutine that first locks the controls, then gives back the jump and the
 * walk, each stage waiting until the player has acted. The touch controls hear of every stage
 * through MobileInputSystem, while the key pictures are faded here. A jump reaches the waiting
 * coroutine through jumpFlag.
 */
#include "shell/input/help_controller.h"

#include "engine/android/java.h"
#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas_group.h"
#include "shell/flow/game_manager.h"
#include "shell/input/mobile_input_system.h"
#include "world/player/player.h"

namespace shell {
namespace {

constexpr float SecondsBeforeJump = 4;
constexpr float SecondsBeforeMove = 2;
/// A step to the right of where the first level puts the figure.
constexpr float FinishLine = -8.25f;
constexpr float KeyFadeSeconds = 0.5f;

// Stops the fade under way first, so that showing and hiding cannot pull the same keys both ways.
void ShowKeys(Ref<CanvasGroup> keys, bool shown) {
    if (keys && !IsAndroid()) {
        KillTweens(keys);
        TweenAlpha(keys, shown ? 1 : 0, KeyFadeSeconds);
    }
}

}  // namespace

REGISTER_COMPONENT(HelpController);

void HelpController::Describe(TypeInfo<HelpController>& type) {
    type.Field("JumpKeys", &HelpController::JumpKeys);
    type.Field("MoveKeys", &HelpController::MoveKeys);
    type.Operation("OnPlayerJump", &HelpController::OnPlayerJump);
}

void HelpController::OnStart() {
    player = world::Player::Find();
    if (GameManager::Instance && !GameManager::Instance->Helped()) {
        Start(Teach());
    }
}

void HelpController::OnDestroy() {
    // This runs even when no lesson was started or it has already ended, so EndHelp has to bear an
    // extra call.
    if (MobileInputSystem::Instance) {
        MobileInputSystem::Instance->EndHelp();
    }
}

Routine HelpController::Teach() {
    MobileInputSystem::Instance->StartHelp();
    player->SetCanWalkAndJump(false);
    co_await Seconds(SecondsBeforeJump);
    co_await TeachJump();
    co_await Seconds(SecondsBeforeMove);
    co_await TeachMove();
    MobileInputSystem::Instance->EndHelp();
    // Set last, so that a lesson broken off halfway is not counted as done.
    GameManager::Instance->SetHelped(true);
}

Routine HelpController::TeachJump() {
    MobileInputSystem::Instance->ShowHelpJump();
    ShowKeys(JumpKeys, true);
    player->SetCanJump(true);
    player->AddDelegateOnJump(this, [this] { OnPlayerJump(); });
    co_await Until([this] { return jumpFlag; });

    MobileInputSystem::Instance->HideHighLight();
    ShowKeys(JumpKeys, false);
    player->RemoveDelegateOnJump(this);
}

Routine HelpController::TeachMove() {
    MobileInputSystem::Instance->ShowHelpMove();
    ShowKeys(MoveKeys, true);
    player->SetCanHorizontalControl(true);
    // Waits for a place and not for a key: at x = -9 the lesson goes on waiting, at x = -8 it
    // ends.
    co_await Until([this] { return player->GetNode().Position().x > FinishLine; });

    MobileInputSystem::Instance->HideHighLight();
    ShowKeys(MoveKeys, false);
}

}  // namespace shell
