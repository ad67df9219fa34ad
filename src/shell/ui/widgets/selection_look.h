#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "shell/prelude.h"

namespace shell {

/// Shows that the control beside it holds the selection: by colour and, for those who cannot tell
/// the colours apart, by a mark.
class SelectionLook final : public Component {
public:
    static void Describe(TypeInfo<SelectionLook>& type);

    void OnLoad() override { Show(); }
    void OnLateFrame() override;

    std::vector<Ref<Graphic>> Graphics;
    Color Normal;
    Color Selected;
    /// Seen only while the control is selected.
    Ref<Graphic> Mark;

private:
    void Show();

    /// From 0, not selected, to 1.
    float strength = 0;
};

}  // namespace shell
