/*
 * Connects three buttons: two open the user agreement and the privacy policy in the browser, and
 * the third closes the panel. Both addresses come from LoginPanel at the click, the same source
 * the options panel uses.
 */
#include "shell/ui/panels/terms_panel.h"

#include "base/browser.h"
#include "engine/scene/type_info.h"
#include "shell/flow/login_panel.h"

namespace shell {

REGISTER_COMPONENT(TermsPanel);

void TermsPanel::Describe(TypeInfo<TermsPanel>& type) {
    type.Base<MenuPanel>();
    type.Field("button_EULA", &TermsPanel::button_EULA);
    type.Field("button_PrivacyPolicy", &TermsPanel::button_PrivacyPolicy);
    type.Field("button_Back", &TermsPanel::button_Back);
}

void TermsPanel::OnInit() {
    MenuPanel::OnInit();
    OnClick(button_EULA, [] { The<base::Browser>().Open(LoginPanel::EULAURL()); });
    OnClick(button_PrivacyPolicy,
            [] { The<base::Browser>().Open(LoginPanel::PRIVACYPOLICYURL()); });
    OnClick(button_Back, [this] { Back(); });
}

}  // namespace shell
