#pragma once

#include "passport/windows/titled_view.h"

namespace passport {

/// A window in which a login begins: it has the title, the agreement and the auto-login toggle.
class LoginFormView : public TitledView {
public:
    static void Describe(engine::TypeInfo<LoginFormView>& type);

    /// Holds the agreement's toggle.
    engine::Ref<engine::Node> agreementPanel;

protected:
    void BindAutoLoginToggle(std::string_view path);
    /// Sets those three as the configuration and the current account have them.
    void ResetForm(std::string title = "登录");
    /// Shows a tip when the answer is no.
    bool CheckAgreement() const;

private:
    engine::Ref<engine::Toggle> AgreementToggle() const;

    engine::Ref<engine::Toggle> autoLoginToggle;
};

}  // namespace passport
