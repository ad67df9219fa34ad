#pragma once

#include "passport/vt_reporter.h"
#include "passport/windows/gate/verity_name_controller.h"
#include "passport/windows/titled_view.h"

namespace passport {

class FormField;

/// What the window "VerifyName" is opened with.
struct VerifyNameData {
    bool canGoBack = false;
    bool forcedVerifyIdCard = false;  // hides the close button
};

/// The window "VerifyName": asks for the player's real name and identity-card number.
/// When the service gives no verdict, even a forced one shows its close button, which cancels the
/// login: the check is not skipped, and the player is not locked in.
class VerifyNameWindow final : public TitledView {
public:
    static void Describe(engine::TypeInfo<VerifyNameWindow>& type);

    void OnShow(const UserData& data) override;
    void OnFrame() override;

    void Confirm();
    void AuthSuccess();
    void AuthFail(const std::string& msg);

private:
    void BindControls() override;
    void OnInputChanged();
    void Dismiss();

    VerityNameController m_controller{this};
    ActionTimer authStartTime;
    bool awaitsVerdict = false;

    engine::Ref<engine::Node> backButton;
    engine::Ref<engine::Node> closeButton;
    engine::Ref<FormField> nameInput;
    engine::Ref<FormField> idCardInput;
    engine::Ref<engine::Text> errorText;
    engine::Ref<engine::Button> confirmButton;
};

}  // namespace passport
