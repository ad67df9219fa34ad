#pragma once

#include <string>

#include "engine/ui/handlers.h"
#include "shell/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace shell {

/// The title screen: asks for a login, tells the story after a tap, and leads to the main menu
/// after another. The submit and jump buttons count as taps. Until the privacy terms are accepted
/// on this device, it shows the consent panel instead, whose Agree asks for the login.
class LoginScene final : public Component, public ClickHandler {
public:
    static void Describe(TypeInfo<LoginScene>& type);

    /// Invites the player, who is now logged in, to tap.
    void ReadyEnter();
    /// Says that the servers cannot be reached, until a tap tries again.
    void ShowTrouble();

    void OnStart() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent&) override { Tap(); }

    Ref<Node> text_Start;
    Ref<Node> text_Trouble;
    /// Invites the tap that ends the story.
    Ref<Text> text_Start2;
    Ref<CanvasGroup> storyPanel;
    /// The template of the consent panel; none when empty.
    std::string consentPanel;

private:
    void Tap();
    void SetTroubleShown(bool shown);
    Routine TellStory();

    bool canEnter = false;
    bool running = false;
    bool wasInFront = false;
};

}  // namespace shell
