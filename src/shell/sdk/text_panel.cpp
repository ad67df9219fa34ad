/*
 * Shows the title and text that PlayTimeRules::OnAntiAddiction fills in, and quits the game from
 * its button.
 */
#include "shell/sdk/text_panel.h"

#include "engine/core/application.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "shell/flow/game_manager.h"

namespace shell {

REGISTER_COMPONENT(TextPanel);

void TextPanel::Describe(TypeInfo<TextPanel>& type) {
    type.Base<BasePanel>();
    type.Field("button_Back", &TextPanel::button_Back);
    type.Field("txtTitle", &TextPanel::txtTitle);
    type.Field("txtContent", &TextPanel::txtContent);
    type.Operation("Close", &TextPanel::Close);
}

void TextPanel::OnInit() {
    AnimateActive(true);
    if (button_Back) {
        button_Back->OnClick.Add(this, [this] { Dismiss(); });
    }
}

void TextPanel::OnLateFrame() {
    // The game goes on behind the notice, and a menu that opens there must not get the keys.
    const Ref<Node> selected = The<EventSystem>().Selected();
    // No selection at all counts as one outside the panel. A selected button_Back lies below this
    // node and keeps the selection.
    if (Active() && !(selected && selected->IsOrIsBelow(GetNode())) && IsInFront(GetNode())) {
        Select();
    }
}

void TextPanel::Close() {
    DestroyPanel(0.5f);
}

void TextPanel::Dismiss() {
    // The panel is closed and the rules' flag cleared only if there is a game manager; the game
    // quits either way.
    if (GameManager::Instance) {
        Close();
        GameManager::Instance->IsAntiAddictionShowed = false;
    }
    App().Quit();
}

}  // namespace shell
