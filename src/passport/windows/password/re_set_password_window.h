#pragma once

#include <optional>

#include "passport/windows/password/re_set_password_controller.h"
#include "passport/windows/titled_view.h"

namespace passport {

class FormField;
class PasswordField;
class SendCodeButton;

/// The window "ReSetPassword": takes the reset code and a new password, and logs in with that.
class ReSetPasswordWindow final : public TitledView, public IReSetPwdView {
public:
    static void Describe(engine::TypeInfo<ReSetPasswordWindow>& type);
    /// Skips blanks. Nothing for a text that is not hexadecimal.
    static std::optional<std::string> HexStringToByteArray(std::string_view text);

    void OnShow(const UserData& data) override;

    void Confirm();
    void ReSetTimer();

    void ReSetPasswordSuccess() override;
    void ReSetPasswordFail(int code, const std::string& msg) override;
    void SendForGetPasswordSuccess() override;
    void SendForGetPasswordFail(int code, const std::string& msg) override;

private:
    void BindControls() override;
    void TakeDestination();
    void OnInputChanged();
    void Resend();

    ReSetPasswordController m_controller{this};
    // Where the code went: at most one is set.
    std::string m_CurrentPhone;
    std::string m_CurrentEmail;

    engine::Ref<engine::Text> tipText;
    engine::Ref<PasswordField> passwordInput;
    engine::Ref<FormField> captchaInput;
    engine::Ref<SendCodeButton> resendButton;
    engine::Ref<engine::Button> confirmButton;
};

}  // namespace passport
