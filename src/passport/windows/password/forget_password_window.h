#pragma once

#include "passport/windows/login/login_form_view.h"
#include "passport/windows/password/forget_password_controller.h"

namespace passport {

class FormField;

/// The window "ForgetPassword": asks for the account that is to get a reset code.
class ForgetPasswordWindow final : public LoginFormView, public IForgetPwdView {
public:
    static void Describe(engine::TypeInfo<ForgetPasswordWindow>& type);

    void OnShow(const UserData& data) override;

    void OnSendForgetPasswordSmsSuccess() override;
    void OnSendForgetPasswordSmsFail(int code, const std::string& msg) override;

private:
    void BindControls() override;
    void Confirm();

    ForgetPasswordController controller{this};

    engine::Ref<FormField> passportInput;
    engine::Ref<engine::Button> confirmButton;
};

}  // namespace passport
