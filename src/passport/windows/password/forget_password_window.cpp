#include "passport/windows/password/forget_password_window.h"

#include "base/text.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "passport/windows/form_field.h"

namespace passport {

REGISTER_COMPONENT(ForgetPasswordWindow);

void ForgetPasswordWindow::Describe(engine::TypeInfo<ForgetPasswordWindow>& type) {
    type.Base<LoginFormView>();
}

void ForgetPasswordWindow::BindControls() {
    BindBackAndClose();
    confirmButton = Part<engine::Button>("BackGround/BottomPanel/ConfirmButton");
    confirmButton->OnClick.Add(this, [this] { Confirm(); });
    passportInput = Part<FormField>("BackGround/MiddlePanel/PassportInputPanel/PassportInputField");
    passportInput->OnChanged.Add(
        this, [this] { confirmButton->Interactable = !passportInput->IsEmpty(); });
}

void ForgetPasswordWindow::OnShow(const UserData&) {
    passportInput->Clear();
    confirmButton->Interactable = false;
    ResetForm("忘记密码");
    passportInput->Focus();
}

void ForgetPasswordWindow::Confirm() {
    if (CheckAgreement()) {
        controller.IsExitPassportCall(base::Trim(passportInput->GetText()));
    }
}

void ForgetPasswordWindow::OnSendForgetPasswordSmsSuccess() {
    Windows().ShowUI("ReSetPassword");
}

void ForgetPasswordWindow::OnSendForgetPasswordSmsFail(int, const std::string& msg) {
    passportInput->Reject(msg);
}

}  // namespace passport
