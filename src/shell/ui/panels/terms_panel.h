#pragma once

#include "shell/ui/panels/menu_panel.h"

namespace shell {

/// The user agreement and the privacy policy, to read again at any time; unlike the consent at the
/// first start, it asks for nothing and only leads back.
class TermsPanel final : public MenuPanel {
public:
    static void Describe(TypeInfo<TermsPanel>& type);

    void OnInit() override;

    Ref<Button> button_EULA;
    Ref<Button> button_PrivacyPolicy;
    Ref<Button> button_Back;
};

}  // namespace shell
