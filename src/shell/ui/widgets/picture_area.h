#pragma once

#include "shell/prelude.h"

namespace shell {

/// Lays its rectangle over the part of the screen that the main camera draws, so that the controls
/// within stay in the picture and off the bars of a screen of another shape. Its parent fills the
/// screen.
class PictureArea final : public Component {
public:
    static void Describe(TypeInfo<PictureArea>& type);

    void OnLoad() override { Fit(); }
    void OnLateFrame() override { Fit(); }

private:
    void Fit();
};

}  // namespace shell
