#pragma once

#include "engine/ui/selectable.h"
#include "shell/prelude.h"

namespace engine {
class Canvas;
}

namespace shell {

class PanelManager;

/// Base of every menu and dialog. A panel is a control itself, so that it can be one button as a
/// whole; any direction key leads from it to its default control. A subclass that overrides
/// OnFrame or OnPointerDown calls this one's.
class BasePanel : public Selectable {
public:
    static void Describe(TypeInfo<BasePanel>& type);

    /// For the panel manager.
    void PanelInit();
    void PanelExit();

    /// False while a panel that it opened lies over it, and once it is closing.
    bool Active() const { return active; }
    void SetActive(bool value);
    void SetRaycastTarget(bool blocksPointer);

    /// Closes the panel; it stays in view for `time` real seconds.
    void DestroyPanel(float time);
    void BackPressed();

    static void SetNavigation(Ref<Selectable> selectable, Ref<Selectable> up, Ref<Selectable> down,
                              Ref<Selectable> left, Ref<Selectable> right);

    void OnSubmit() override;
    virtual void OnInit() {}
    virtual void OnExit() {}
    virtual void Back() {}

    void OnFrame() override;
    void OnPointerDown(const PointerEvent& pointer) override;

    Ref<PanelManager> panelManager;
    int layer = 1;
    Ref<Canvas> canvas;
    /// The control that opened the panel, to which the selection returns.
    Ref<Selectable> LastSelectable;
    Ref<Selectable> DefaultSelectable;
    /// Where the back button moves the selection.
    Ref<Selectable> CancelSelectable;
    /// Whether BackPressed calls Back.
    bool CancelDestroy = false;

protected:
    /// Sets the flag "Active" of the panel's animator, if it has one, which plays on real time.
    void AnimateActive(bool value);

private:
    bool active = false;
    /// The control within that held the selection last.
    Ref<Selectable> lastSelected;
};

}  // namespace shell
