#pragma once

#include "passport/windows/login/auto_login_controller.h"
#include "passport/windows/titled_view.h"

namespace engine {
class Dropdown;
}

namespace passport {

/// The window "UserCenter": switches among the accounts saved on this device.
class UserCenterWindow final : public TitledView, public IAutoLoginView {
public:
    static void Describe(engine::TypeInfo<UserCenterWindow>& type);

    void OnShow(const UserData& data) override;
    void OnFrame() override;

    /// Only puts the question: the dialog's confirm button does the deleting.
    void DeleteAccount();
    void CancelDelete();

    void AutoLoginSuccess(const std::string& resultJson) override;
    void AutoLoginFail(const std::string& errorMsg) override;

    engine::Ref<engine::Node> confirmDeleteDialog;
    engine::Ref<engine::Button> cancelDelButton;
    engine::Ref<engine::Button> confirmDelButton;

private:
    void BindControls() override;
    void LoginAsChosen();

    AutoLoginController m_controller{this};

    engine::Ref<engine::Dropdown> accountDropdown;
    engine::Ref<engine::Node> arrow;
};

}  // namespace passport
