#pragma once

#include <string>

#include "shell/prelude.h"

namespace engine {
class Selectable;
}

namespace shell {

/// Opens a panel that the scene names, as the scene starts or when an event asks for it.
class PanelLoader : public Component {
public:
    static void Describe(TypeInfo<PanelLoader>& type);

    /// Opens no second copy.
    void LoadPanel();

    void OnStart() override;

    bool LoadOnAwake = false;
    std::string PanelName;
    int PanelLayer = 1;
    bool Pause = false;
    /// Gets the selection when the panel closes.
    Ref<Selectable> EventSelectable;
};

/// The same under another name, so that bindings can tell two loaders on a node apart.
class CustomPanelLoader final : public PanelLoader {
public:
    static void Describe(TypeInfo<CustomPanelLoader>& type);
};

}  // namespace shell
