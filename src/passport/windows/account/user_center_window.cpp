#include "passport/windows/account/user_center_window.h"

#include "base/settings_store.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "passport/login_processor.h"
#include "passport/setting_keys.h"
#include "passport/shown_name.h"
#include "passport/user_account_db.h"
#include "passport/vt_game_sdk.h"
#include "passport/vt_log.h"
#include "passport/windows/login/login_window.h"

namespace passport {
namespace {

constexpr size_t otherAccountsOffered = 2;

/// The current account, and then the latest others that log in by themselves, the older first.
std::vector<std::string> OfferedAccounts() {
    const std::string& current = VantorelAccountData::Instance().passportId;
    std::vector<std::string> offered;
    for (const auto& [passportId, account] : UserAccountDB::Instance().GetAccountList()) {
        if (passportId != current && account.autoLogin && offered.size() < otherAccountsOffered) {
            offered.insert(offered.begin(), passportId);
        }
    }
    if (!current.empty()) {
        offered.insert(offered.begin(), current);
    }
    return offered;
}

/// A QR-code login is saved only after the gate, so the current account may have no record yet.
std::optional<VantorelAccountData> FindAccount(const std::string& passportId) {
    if (auto saved = UserAccountDB::Instance().GetAccountData(passportId)) {
        return saved;
    }
    const VantorelAccountData& current = VantorelAccountData::Instance();
    const bool isCurrent = !passportId.empty() && passportId == current.passportId;
    return isCurrent ? std::optional(current) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(UserCenterWindow);

void UserCenterWindow::Describe(engine::TypeInfo<UserCenterWindow>& type) {
    type.Base<TitledView>();
    type.Field("confirmDeleteDialog", &UserCenterWindow::confirmDeleteDialog);
    type.Field("cancelDelButton", &UserCenterWindow::cancelDelButton);
    type.Field("confirmDelButton", &UserCenterWindow::confirmDelButton);
    type.Operation("DeleteAccount", &UserCenterWindow::DeleteAccount);
    type.Operation("CancelDelete", &UserCenterWindow::CancelDelete);
}

void UserCenterWindow::BindControls() {
    OnClick("BackGround/VTTitlePanel/CloseButton", [this] { CancelLogin(); });
    PartNode("BackGround/VTTitlePanel/GoBackButton")->SetActive(false);
    accountDropdown = Part<engine::Dropdown>("BackGround/AcountDropdown");
    accountDropdown->ShowOption = [](const std::string& passportId) {
        return ShownName(passportId);
    };
    arrow = PartNode("BackGround/AcountDropdown/Arrow");

    OnClick("BackGround/BottomPanel/LoginButton", [this] { LoginAsChosen(); });
    OnClick("BackGround/BottomPanel/SecurityCenter", [this] { Windows().ShowUI("Security"); });
    OnClick("BackGround/BottomPanel/OtherAccountLogin", [this] {
        CloseUI();
        TellHost(&IVTCallback::LoginAccordingToGameConfig);
    });
    cancelDelButton->OnClick.Add(this, [this] { CancelDelete(); });
}

void UserCenterWindow::OnShow(const UserData&) {
    confirmDeleteDialog->SetActive(false);
    accountDropdown->SetOptions(OfferedAccounts());
    accountDropdown->SetValueQuietly(0);
    ShowTitle("用户中心");
}

void UserCenterWindow::OnFrame() {
    if (Available() && arrow) {
        arrow->SetLocalRotation(accountDropdown->IsOpen() ? 180 : 0);
    }
}

void UserCenterWindow::DeleteAccount() {
    accountDropdown->Close();
    confirmDeleteDialog->SetActive(true);
    cancelDelButton->Select();
}

void UserCenterWindow::CancelDelete() {
    confirmDeleteDialog->SetActive(false);
    accountDropdown->Select();
}

void UserCenterWindow::LoginAsChosen() {
    const std::string passportId = accountDropdown->Options().at(accountDropdown->Value());
    const auto account = FindAccount(passportId);
    if (!account) {
        AutoLoginFail("请重新登录");
    } else if (account->isLoginByQrCode) {
        CloseUI();
        TellHost(&IVTCallback::QrCodeAutoLogin, account->token);
    } else {
        engine::The<base::SettingsStore>().Set(setting_keys::selectedAccount, passportId);
        VantorelAccountData::Instance().autoLogin = true;
        m_controller.AutoLoginCall(account->token);
    }
}

void UserCenterWindow::AutoLoginSuccess(const std::string& resultJson) {
    VTLog::Log("LoginCallbackProcess");
    LoginProcessor::LoginProcess(resultJson);
    Windows().ShowUI("OverLogin");
}

void UserCenterWindow::AutoLoginFail(const std::string& errorMsg) {
    ShowTip(errorMsg);
    CloseUI();
    LoginWindow::isSwitchAccount() = true;
    Windows().ShowUI("Login");
}

}  // namespace passport
