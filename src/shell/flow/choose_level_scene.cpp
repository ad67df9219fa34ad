/*
 * Prepares the chapter selection from the progress that the game manager holds. Loading reads the
 * tip's templates if the tip is still unconfirmed, starting places the figure and sets the
 * colours, and the tip opens after a short delay. Without a game manager the figure stays where
 * the scene has it and no tip appears.
 */
#include "shell/flow/choose_level_scene.h"

#include "engine/scene/node_path.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "shell/flow/game_manager.h"
#include "shell/ui/base_panel.h"
#include "shell/ui/panel_manager.h"
#include "world/colour/color_manager.h"
#include "world/player/player.h"

namespace shell {
namespace {

using world::ColorType;

constexpr float Horizon = -0.32f;
constexpr Vec2 BesideFirstDoor{-7.21f, -0.2450586f};
constexpr Vec2 AbovePlatform{-0.01f, 2.314941f};
constexpr Vec2 StartOfRoad{-12, -2.045058f};
// Shares its height with the start of the road, so the walk in is level.
constexpr Vec2 OutOfView{-14.7f, StartOfRoad.y};

constexpr float ControlTipDelay = 0.5f;
constexpr int ControlTipLayer = 1;
constexpr std::string_view ControlTipPanel = "TipControlPanel";

}  // namespace

REGISTER_COMPONENT(ChooseLevelScene);

void ChooseLevelScene::OnLoad() {
    if (GameManager::Instance && !GameManager::Instance->ControlTip()) {
        controlTipTemplates = LoadWithNamed("Panel/" + std::string(ControlTipPanel));
    }
}

void ChooseLevelScene::OnStart() {
    player = world::Player::Find();
    const Ref<GameManager> game = GameManager::Instance;
    if (game && game->currentScene == GameManager::SceneType::ChooseLevel) {
        SetPlayerPosition(*game);
    }
    After(ControlTipDelay, [this] { ShowControlTip(); });
}

void ChooseLevelScene::OnDestroy() {
    // The back key leaves the scene even while the tip is open, and panels outlive scenes.
    if (controlTip && controlTip->Active() && PanelManager::Instance) {
        controlTip->DestroyPanel(0);
    }
}

// The target is the next chapter to play, or the last one played once all are passed. With three
// chapters passed it is 4, which is even and gives red; an odd target gives black.
void ChooseLevelScene::SetPlayerPosition(const GameManager& game) {
    const int target = game.IsPassAll() ? game.LastPlayChapter() : game.PassedChapter() + 1;
    const Ref<Node> platform = FindNode("LevelPlatforms/" + std::to_string(target));

    world::ColorManager& zones = *world::ColorManager::Instance;
    zones.DividePosition = Horizon;
    zones.SetColor(target % 2 == 1 ? ColorType::Black : ColorType::Red, 0);

    Node& figure = player->GetNode();
    // This case comes first because it overrides both platform and colour. With all chapters
    // passed and chapter 1 played last, the target 1 has just set black, and red replaces it here.
    if (game.LastPlayChapter() == 1 && !game.QuitFlag) {
        figure.SetPosition(BesideFirstDoor);
        zones.SetColor(ColorType::Red, 0);
    } else if (platform) {
        figure.SetPosition(platform->Position() + AbovePlatform);
    } else if (game.QuitFlag) {
        figure.SetPosition(StartOfRoad);
    } else {
        // Reached only when the target has no platform and the player did not quit, for instance
        // with a target beyond the last platform.
        Start(WalkIn());
    }
}

// The walk is started but not awaited. With no transition running the routine ends at once;
// otherwise it stays until loading is over and then hands the controls back.
Routine ChooseLevelScene::WalkIn() {
    player->GetNode().SetPosition(OutOfView);
    player->MoveXTo(StartOfRoad.x, {}, true, 1);
    if (GameManager::Instance->IsLoading()) {
        // The transition puts the controls back as it found them, which is taken by this walk.
        co_await Until([] { return !GameManager::Instance->IsLoading(); });
        player->SetCanWalkAndJump(true);
    }
}

// Asks again whether the tip is confirmed, since this runs later than the check made on loading.
void ChooseLevelScene::ShowControlTip() {
    if (GameManager::Instance && !GameManager::Instance->ControlTip()) {
        controlTip = PanelManager::Instance->LoadPanel(ControlTipPanel, ControlTipLayer);
    }
}

}  // namespace shell
