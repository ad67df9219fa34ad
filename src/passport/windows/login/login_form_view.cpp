#include "passport/windows/login/login_form_view.h"

#include "engine/scene/type_info.h"
#include "engine/ui/toggle.h"
#include "passport/vantorel_account_data.h"
#include "passport/vt_config.h"

namespace passport {

void LoginFormView::Describe(engine::TypeInfo<LoginFormView>& type) {
    type.Base<TitledView>();
    type.Field("agreementPanel", &LoginFormView::agreementPanel);
}

void LoginFormView::BindAutoLoginToggle(std::string_view path) {
    autoLoginToggle = Part<engine::Toggle>(path);
    autoLoginToggle->Changed.Add(
        this, [](bool isOn) { VantorelAccountData::Instance().autoLogin = isOn; });
}

void LoginFormView::ResetForm(std::string title) {
    ShowTitle(std::move(title));
    const VTConfig& config = VTConfig::Instance();
    const bool asksForAgreement = !config.hidePelorinTitle && !config.hideAgreement;
    agreementPanel->SetActive(asksForAgreement);
    AgreementToggle()->SetOn(!asksForAgreement);
    if (autoLoginToggle) {
        autoLoginToggle->SetOn(VantorelAccountData::Instance().autoLogin);
    }
}

bool LoginFormView::CheckAgreement() const {
    const bool hasAgreed = AgreementToggle()->IsOn();
    if (!hasAgreed) {
        ShowTip("请先阅读并同意相关协议");
    }
    return hasAgreed;
}

engine::Ref<engine::Toggle> LoginFormView::AgreementToggle() const {
    return agreementPanel->GetComponentInChildren<engine::Toggle>(engine::Search::All);
}

}  // namespace passport
