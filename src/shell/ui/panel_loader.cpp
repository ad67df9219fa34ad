/*
 * Opens the panel named in its fields through the panel manager, at start if LoadOnAwake is set or
 * whenever LoadPanel is called, and can pause the game as well.
 */
#include "shell/ui/panel_loader.h"

#include "engine/scene/type_info.h"
#include "engine/ui/selectable.h"
#include "shell/flow/game_manager.h"
#include "shell/ui/panel_manager.h"

namespace shell {

REGISTER_COMPONENT(PanelLoader);
REGISTER_COMPONENT(CustomPanelLoader);

void PanelLoader::Describe(TypeInfo<PanelLoader>& type) {
    type.Field("LoadOnAwake", &PanelLoader::LoadOnAwake);
    type.Field("PanelName", &PanelLoader::PanelName);
    type.Field("PanelLayer", &PanelLoader::PanelLayer);
    type.Field("Pause", &PanelLoader::Pause);
    type.Field("EventSelectable", &PanelLoader::EventSelectable);
    type.Operation("LoadPanel", &PanelLoader::LoadPanel);
}

void CustomPanelLoader::Describe(TypeInfo<CustomPanelLoader>& type) {
    // Takes over the base's description and adds no fields.
    type.Base<PanelLoader>();
}

void PanelLoader::OnStart() {
    if (LoadOnAwake) {
        LoadPanel();
    }
}

void PanelLoader::LoadPanel() {
    const Ref<PanelManager> panels = PanelManager::Instance;
    if (panels && !panels->IsPanelActive(PanelName)) {
        panels->LoadPanel(PanelName, PanelLayer, EventSelectable);
    }
    // This stands outside the check above, so the game is paused even if the panel was already
    // open.
    if (Pause && GameManager::Instance) {
        GameManager::Instance->Pause();
    }
}

}  // namespace shell
