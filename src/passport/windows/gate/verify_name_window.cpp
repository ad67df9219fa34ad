/*
 * Collects a name and an identity-card number, sends them through the controller and takes the
 * verdict in AuthSuccess or AuthFail. Each change of a field updates the confirm button and wipes
 * an earlier rejection. Confirm sets awaitsVerdict, by which OnFrame notices a request that ended
 * without a verdict. Outcomes leave the window both as actions and as reports.
 */
#include "passport/windows/gate/verify_name_window.h"

#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "passport/action_callback.h"
#include "passport/vantorel_account_data.h"
#include "passport/vt_log.h"
#include "passport/windows/error_text.h"
#include "passport/windows/form_field.h"
#include "passport/windows/vt_win_manager.h"

namespace passport {
namespace {

// Shared by cancellation and failure. A cancellation passes NOT_TIMED, since the player may leave
// without having sent anything.
void ReportUnverified(VerifyResult result, std::int64_t time, const std::string& reason) {
    const VTReporter& reporter = VTReporter::Instance();
    reporter.ReportVtEventByNarwnSdk("realnameendflow", "结束实名认证", 0,
                                     base::Json::Object({{"opertype", static_cast<int>(result)}}));
    reporter.ReportVtLoginEventByNarwenSdk(VerifyAction::RealName, result, time, reason);
}

}  // namespace

REGISTER_COMPONENT(VerifyNameWindow);

void VerifyNameWindow::Describe(engine::TypeInfo<VerifyNameWindow>& type) {
    type.Base<TitledView>();
    type.Operation("Confirm", &VerifyNameWindow::Confirm);
}

void VerifyNameWindow::BindControls() {
    constexpr auto back = "BackGround/VTTitlePanel/GoBackButton";
    backButton = PartNode(back);
    OnClick(back, [this] { CloseUI(); });

    constexpr auto close = "BackGround/VTTitlePanel/CloseButton";
    closeButton = PartNode(close);
    OnClick(close, [this] { Dismiss(); });

    nameInput = Part<FormField>("BackGround/VerifyNamePanel/NameInputField");
    nameInput->OnChanged.Add(this, [this] { OnInputChanged(); });
    idCardInput = Part<FormField>("BackGround/VerifyNamePanel/IdCardInputField");
    idCardInput->OnChanged.Add(this, [this] { OnInputChanged(); });
    errorText = Part<engine::Text>("BackGround/VerifyNamePanel/VerifyErrorText");

    confirmButton = Part<engine::Button>("BackGround/ConfirmButton");
    confirmButton->OnClick.Add(this, [this] { Confirm(); });
}

void VerifyNameWindow::OnShow(const UserData& data) {
    nameInput->Clear();
    idCardInput->Clear();
    // Clearing a field that is already empty is no edit and raises no OnChanged, so the button and
    // the error text are reset by hand.
    OnInputChanged();
    // AuthSuccess leaves the flag set. Carried over into a new showing, it would make OnFrame
    // reveal the close button of a forced window.
    awaitsVerdict = false;
    // Without a VerifyNameData both buttons keep the state they had.
    if (const auto* given = std::any_cast<VerifyNameData>(&data)) {
        backButton->SetActive(given->canGoBack);
        closeButton->SetActive(!given->forcedVerifyIdCard);
    } else {
        VTLog::Log("Can not get Windowdata");
    }
    ShowTitle("实名认证");
    nameInput->Focus();

    const VTReporter& reporter = VTReporter::Instance();
    reporter.ReportVtLoginMessage("vtOpenIDAuthPage", "");
    reporter.ReportVtEventByNarwnSdk("realnamestartflow", "进入实名认证界面", 0, nullptr);
}

void VerifyNameWindow::OnFrame() {
    // Still waiting with no spinner on the stack means that the request timed out or its answer
    // could not be read. The close button then appears even if OnShow hid it.
    if (awaitsVerdict && Available() &&
        std::ranges::count(Windows().Stack(), VTWinManager::SpinnerName) == 0) {
        awaitsVerdict = false;
        closeButton->SetActive(true);
    }
}

void VerifyNameWindow::OnInputChanged() {
    confirmButton->Interactable = !nameInput->IsEmpty() && !idCardInput->IsEmpty();
    // Both marks go together, whichever field was edited, because a refusal concerns the pair.
    nameInput->SetRejected(false);
    idCardInput->SetRejected(false);
    HideError(*errorText);
}

void VerifyNameWindow::Confirm() {
    // The confirm button is disabled while a field is empty, but Confirm is also registered as an
    // operation and can be called without it.
    if (nameInput->IsEmpty()) {
        ShowTip("姓名不能为空");
    } else if (idCardInput->IsEmpty()) {
        ShowTip("身份证号码不能为空");
    } else {
        m_controller.VerityNameCall({.m_Name = nameInput->GetText(),
                                     .m_CardID = idCardInput->GetText(),
                                     .m_PassportID = VantorelAccountData::Instance().passportId});
        authStartTime.Restart();
        // Set once the call above has put up the spinner. OnFrame would take a wait without a
        // spinner for a request that has ended.
        awaitsVerdict = true;
    }
}

// The back button closes just this window. This gives up the whole login, so it closes all windows
// and sends LOGINCANCEL.
void VerifyNameWindow::Dismiss() {
    CloseAllUI();
    ActionCallback::Send(ActionCallback::LOGINCANCEL);
    ReportUnverified(VerifyResult::Cancelled, VTReporter::NOT_TIMED, "用户取消实名认证");
}

void VerifyNameWindow::AuthSuccess() {
    CloseUI();
    ShowTip("实名认证成功");
    ActionCallback::Send(ActionCallback::LOGINSUCCESS);

    const VTReporter& reporter = VTReporter::Instance();
    reporter.ReportVtLoginMessage("vtIDAuth", VTReporter::RESULT_SUCCESS);
    reporter.ReportVtLoginEventByNarwenSdk(VerifyAction::RealName, VerifyResult::Success,
                                           authStartTime.ElapsedMilliseconds());
}

void VerifyNameWindow::AuthFail(const std::string& msg) {
    // A refusal is a verdict too. With the flag cleared, a forced window keeps its close button
    // hidden and the player can correct the entry.
    awaitsVerdict = false;
    ShowError(*errorText, msg);
    nameInput->SetRejected(true);
    idCardInput->SetRejected(true);
    VTReporter::Instance().ReportVtLoginMessage("vtIDAuth", VTReporter::RESULT_FAILURE);
    ReportUnverified(VerifyResult::Failure, authStartTime.ElapsedMilliseconds(), msg);
}

}  // namespace passport
