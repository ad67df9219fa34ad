#pragma once

#include <functional>

#include "shell/ui/panels/menu_panel.h"

namespace shell {

/// Asks before a paused level is left, since the level then begins again from its start.
class LeaveLevelPanel final : public MenuPanel {
public:
    static void Describe(TypeInfo<LeaveLevelPanel>& type);

    void OnInit() override;

    Ref<Button> button_Disagree;
    Ref<Button> button_Agree;
    /// What a yes does, given by the panel that asks.
    std::function<void()> Leave;
};

}  // namespace shell
