#pragma once

#include "shell/prelude.h"

namespace engine {
class Template;
}

namespace world {
class Player;
}

namespace shell {

class BasePanel;
class GameManager;

/// Opens the chapter selection: puts the figure where the player left off, and shows the controls
/// until they have been confirmed once.
class ChooseLevelScene final : public Component {
public:
    void OnLoad() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetPlayerPosition(const GameManager& game);
    Routine WalkIn();
    void ShowControlTip();

    Ref<world::Player> player;
    Ref<BasePanel> controlTip;
    /// Read with the scene, since the tip opens while the figure walks.
    std::vector<Asset<Template>> controlTipTemplates;
};

}  // namespace shell
