#pragma once

#include "shell/prelude.h"

namespace engine {
class Button;
}

namespace shell {

/// The first scene: asks Android for access to the storage, and goes on whatever the answer.
/// Its children are the panels that ask (Panel1), ask again (Panel2) and lead to the system's
/// settings (Panel3).
class PermissionScene final : public Component {
public:
    static void Describe(TypeInfo<PermissionScene>& type);

    void OnStart() override;
    void OnFrame() override;

    Ref<Button> button_Deny;
    Ref<Button> button_Confirm;
    Ref<Button> button_AskAgain;
    Ref<Button> button_QuitGame;
    Ref<Button> button_Settings;
    Ref<Button> button_QuitGame2;

private:
    void BindButtons();
    /// 0 shows none.
    void ShowPanel(int number);
    Routine Request();
};

}  // namespace shell
