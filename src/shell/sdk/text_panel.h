#pragma once

#include "shell/ui/base_panel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace shell {

/// A notice that play cannot go on. Its button ends the game.
class TextPanel final : public BasePanel {
public:
    static void Describe(TypeInfo<TextPanel>& type);

    void Close();

    void OnInit() override;
    void OnExit() override { AnimateActive(false); }
    void OnLateFrame() override;

    Ref<Button> button_Back;
    Ref<Text> txtTitle;
    Ref<Text> txtContent;

private:
    void Dismiss();
};

}  // namespace shell
