#pragma once

#include <string_view>
#include <vector>

#include "shell/prelude.h"

namespace engine {
class Canvas;
class Selectable;
}  // namespace engine

namespace shell {

class BasePanel;

/// Opens the templates of assets/Panel on the eight layers of one persistent canvas, closes them,
/// and hands the selection back to the control that opened them.
class PanelManager final : public Component {
public:
    static inline Ref<PanelManager> Instance;
    static void Describe(TypeInfo<PanelManager>& type);

    /// Layers count from 1. With `checkActive`, a copy that is open is returned instead.
    /// Throws when there is no such template.
    Ref<BasePanel> LoadPanel(std::string_view panelName, int layer,
                             Ref<Selectable> lastSelectable = {}, bool checkActive = false);
    /// The panel counts as closed at once, and stays in view for `time` real seconds.
    void DestroyPanel(Ref<BasePanel> panel, float time);
    bool IsPanelActive(std::string_view panelName) const;

    /// Whether the pointer is over a panel or the pause button.
    bool IsPointerOverEntity() const;
    void PauseButtonEnable(bool enable);
    void OnBackPressed();

    void OnCreate() override;

    std::vector<Ref<Node>> Layers;
    Ref<Node> PauseButton;
    Ref<Canvas> graphicRaycaster;

private:
    Ref<BasePanel> FindPanel(std::string_view panelName) const;
    Routine Close(Ref<BasePanel> panel, float time);
    void AvoidNotch();

    std::vector<Ref<BasePanel>> activePanels;
    Ref<Canvas> canvas;
};

}  // namespace shell
