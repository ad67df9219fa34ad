/*
 * Holds the login back until the player accepts the terms. OnInit wires the toggle to
 * ShowAccepted, which decides whether the agree button can be pressed, and Agree then starts the
 * login through the game manager. The disagree and exit buttons both go through Back, which quits.
 * The addresses of the two texts live in a shared service and can be replaced through the
 * references that the static getters return.
 */
#include "shell/flow/login_panel.h"

#include "base/browser.h"
#include "engine/core/application.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/files/policy_site.h"
#include "shell/flow/game_manager.h"
#include "world/colour/color_manager.h"

namespace shell {
namespace {

constexpr Color Unavailable{0.66f, 0.66f, 0.66f, 1};

/// A service, so that the addresses outlive every panel and end with the application.
struct PolicyPages {
    std::string eula = PolicyArticle(PolicyArticle::Eula).Url();
    std::string privacyPolicy = PolicyArticle(PolicyArticle::PrivacyPolicy).Url();
};

}  // namespace

REGISTER_COMPONENT(LoginPanel);

void LoginPanel::Describe(TypeInfo<LoginPanel>& type) {
    type.Base<BasePanel>();
    type.Field("button_Exit", &LoginPanel::button_Exit);
    type.Field("button_Disagree", &LoginPanel::button_Disagree);
    type.Field("button_Agree", &LoginPanel::button_Agree);
    type.Field("button_EULA", &LoginPanel::button_EULA);
    type.Field("button_PrivacyPolicy", &LoginPanel::button_PrivacyPolicy);
    type.Field("toggle_Accept", &LoginPanel::toggle_Accept);
}

std::string& LoginPanel::EULAURL() {
    return The<PolicyPages>().eula;
}

std::string& LoginPanel::PRIVACYPOLICYURL() {
    return The<PolicyPages>().privacyPolicy;
}

void LoginPanel::OnInit() {
    // Puts the button in its refused state before the toggle has reported any change.
    ShowAccepted(false);
    toggle_Accept->Changed.Add(this, &LoginPanel::ShowAccepted);
    button_Agree->OnClick.Add(this, [this] { Agree(); });
    button_Disagree->OnClick.Add(this, [this] { Back(); });
    button_Exit->OnClick.Add(this, [this] { Back(); });
    // The address is read at the click, so one stored after OnInit is the one that opens.
    button_EULA->OnClick.Add(this, [] { The<base::Browser>().Open(EULAURL()); });
    button_PrivacyPolicy->OnClick.Add(this, [] { The<base::Browser>().Open(PRIVACYPOLICYURL()); });
    AnimateActive(true);
}

void LoginPanel::ShowAccepted(bool accepted) {
    const Color red = world::ColorManager::ColorTypeToColor(world::ColorType::Red);
    button_Agree->GetNode().GetComponentInChildren<Text>()->SetColor(accepted ? red : Unavailable);
    // This is what keeps Agree from running; the label's colour only shows it.
    button_Agree->Interactable = accepted;
}

// Needs a game manager. The panel goes away as soon as the login call returns, whether or not the
// login has succeeded by then.
void LoginPanel::Agree() {
    // Set before the call, since the desktop's login may succeed inside it.
    GameManager& game = *GameManager::Instance;
    game.LoadMainInLoginSuccess = true;
    game.IsConfirmingLoginState = true;
    game.CallZRSDKLogin();
    DestroyPanel(1);
}

void LoginPanel::Back() {
    App().Quit();
}

}  // namespace shell
