#pragma once

#include <string>

#include "shell/ui/base_panel.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace shell {

/// Asks for consent to the end-user agreement and the privacy policy. Agreeing logs in and leads
/// to the main menu; anything else ends the game.
class LoginPanel final : public BasePanel {
public:
    static void Describe(TypeInfo<LoginPanel>& type);

    /// The two texts' pages: the policy site's default ones, until the start-up fetch knows better.
    static std::string& EULAURL();
    static std::string& PRIVACYPOLICYURL();

    void OnInit() override;
    void OnExit() override { AnimateActive(false); }
    void Back() override;

    Ref<Button> button_Exit;
    Ref<Button> button_Disagree;
    Ref<Button> button_Agree;
    Ref<Button> button_EULA;
    Ref<Button> button_PrivacyPolicy;
    Ref<Toggle> toggle_Accept;

private:
    void ShowAccepted(bool accepted);
    void Agree();
};

}  // namespace shell
