/*
 * Creates, tracks and closes the UI panels. LoadPanel instantiates a template under a layer node,
 * deactivates the panel of the control that opened it, and lists the new panel after its
 * PanelInit. DestroyPanel takes it off the list at once, and the Close routine later returns the
 * selection and destroys the node. Lookups and the back button work from that same list.
 */
#include "shell/ui/panel_manager.h"

#include "base/device_facts.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "shell/files/resources_loader.h"
#include "shell/ui/base_panel.h"
#include "world/camera/black_edge_canvas.h"

namespace shell {
namespace {

constexpr int LayerCount = 8;
constexpr float WideScreenHeight = 600;
constexpr float NarrowScreenHeight = 800;
constexpr float PauseButtonXBesideNotch = 100;

// Does nothing for a null control or one that sits in no panel.
void SetPanelOfControlActive(Ref<Selectable> control, bool active) {
    if (!control) {
        return;
    }
    if (const Ref<BasePanel> panel = control->GetNode().GetComponentInParent<BasePanel>()) {
        panel->SetActive(active);
    }
}

}  // namespace

REGISTER_COMPONENT(PanelManager);

void PanelManager::Describe(TypeInfo<PanelManager>& type) {
    type.Field("Layers", &PanelManager::Layers);
    type.Field("PauseButton", &PanelManager::PauseButton);
    type.Field("graphicRaycaster", &PanelManager::graphicRaycaster);
    // Offers a form with two arguments, leaving the opener and checkActive at their defaults. The
    // unary plus turns the lambda into a plain function pointer.
    type.Operation(
        "LoadPanel", +[](PanelManager& self, std::string panelName, int layer) {
            self.LoadPanel(panelName, layer);
        });
    type.Operation("PauseButtonEnable", &PanelManager::PauseButtonEnable);
    type.Operation("OnBackPressed", &PanelManager::OnBackPressed);
}

void PanelManager::OnCreate() {
    // A second manager destroys its own node and returns before touching Instance, so the first
    // one stays in charge.
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    GetNode().MakePersistent();
    canvas = GetNode().GetComponent<Canvas>();
    AvoidNotch();
}

void PanelManager::AvoidNotch() {
    const std::string models = ResourcesLoader::LoadText("DiggingScreenPhone");
    // The text is a comma-separated list, and the device model has to equal one of its pieces
    // exactly. Only the button's x changes.
    if (std::ranges::count(base::Split(models, ","), The<base::DeviceFacts>().model) > 0) {
        Rectangle& button = Rectangle::Of(*PauseButton);
        button.SetAnchoredPosition({PauseButtonXBesideNotch, button.AnchoredPosition().y});
    }
}

Ref<BasePanel> PanelManager::LoadPanel(std::string_view panelName, int layer,
                                       Ref<Selectable> lastSelectable, bool checkActive) {
    if (checkActive && IsPanelActive(panelName)) {
        return FindPanel(panelName);
    }
    const bool isNarrow = world::BlackEdgeCanvas::IsNarrowScreen();
    // Set again on each load that gets this far: the width stays, and the height becomes 800 on a
    // narrow screen or 600 otherwise.
    canvas->SetReferenceResolution(
        {canvas->ReferenceResolution().x, isNarrow ? NarrowScreenHeight : WideScreenHeight});
    if (layer > LayerCount) {
        base::LogError("UI层级超过上限！");
        return nullptr;
    }
    const Asset<Template> panelTemplate = ResourcesLoader::LoadPanel(panelName);
    if (!panelTemplate) {
        throw std::runtime_error(fmt::format("there is no template Panel/{}", panelName));
    }

    // Layer 1 is index 0. The call to at() throws for layer 0, or when the scene supplies fewer
    // nodes than the layer asks for.
    const auto panel = panelTemplate->Instantiate(Layers.at(layer - 1))->GetComponent<BasePanel>();
    // These fields are filled before PanelInit, so that it can already read them.
    panel->panelManager = this;
    panel->layer = layer;
    panel->LastSelectable = lastSelectable;
    panel->canvas = canvas;
    SetPanelOfControlActive(lastSelectable, false);
    panel->PanelInit();
    activePanels.push_back(panel);
    return panel;
}

void PanelManager::DestroyPanel(Ref<BasePanel> panel, float time) {
    // The erase is also the test: a second call for the same panel finds nothing, logs, and does
    // not run PanelExit again.
    if (!panel || std::erase(activePanels, panel) == 0) {
        base::LogWarning("要销毁的Panel不存在！");
        return;
    }
    panel->PanelExit();
    Start(Close(panel, time));
}

Routine PanelManager::Close(Ref<BasePanel> panel, float time) {
    // Copied before the wait, since the panel may be gone afterwards.
    const Ref<Selectable> opener = panel->LastSelectable;
    // With the selection cleared here, one found after the wait was made in the meantime, and the
    // opener does not take it over.
    The<EventSystem>().ClearSelection();
    co_await RealSeconds(time);
    // The opener first, so that its panel keeps it as the selection on coming to the front.
    if (!The<EventSystem>().Selected() && opener && opener->IsInteractable()) {
        opener->Select();
    }
    SetPanelOfControlActive(opener, true);
    if (panel) {
        panel->GetNode().Destroy();
    }
}

Ref<BasePanel> PanelManager::FindPanel(std::string_view panelName) const {
    const auto found = std::ranges::find_if(activePanels, [&](const Ref<BasePanel>& panel) {
        // Entries can be null, so each is tested before its name is read.
        return panel && panel->GetNode().Name() == panelName;
    });
    return found == activePanels.end() ? nullptr : *found;
}

bool PanelManager::IsPanelActive(std::string_view panelName) const {
    return !panelName.empty() && FindPanel(panelName);
}

bool PanelManager::IsPointerOverEntity() const {
    return !graphicRaycaster->HitTest(The<Input>().Pointer().Position()).empty();
}

void PanelManager::PauseButtonEnable(bool enable) {
    PauseButton->SetActive(enable);
}

void PanelManager::OnBackPressed() {
    base::LogInfo("Panel manager OnBackPressed called!");
    // A copy, since the panels that close leave the list.
    for (const Ref<BasePanel>& panel : std::vector(activePanels)) {
        if (panel) {
            panel->BackPressed();
        }
    }
}

}  // namespace shell
