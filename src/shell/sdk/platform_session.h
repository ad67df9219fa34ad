#pragma once

#include <optional>
#include <string>

#include "platform_sdk/account_records.h"
#include "shell/files/user_folder.h"

namespace shell {

/// The game manager's side of the platform login: who is logged in, and the calls that change it.
/// The answers arrive at ZRSDKCallbackImpl. No call is made while EnableZRSDKLogin is off.
class PlatformSession {
public:
    /// Empty while the SDK names none.
    std::string ChannelID();

    /// Waits for the SDK's init, if that has yet to succeed, and starts it again if it failed.
    void CallZRSDKLogin();
    void CallZRSDKLogout();
    /// Leads to the choice of account, where another can be taken or added; a logout would only
    /// have the saved token log the same one in again.
    void CallZRSDKSwitchAccount();
    void CallZRSDKDeleteAccount();
    void CallZRSDKExit();
    /// Lets the channel ask whether to quit, or else the game.
    void ExitGame();
    /// The game's own question whether to quit.
    static void OpenExitConfirmation();
    /// Sends the crash reporter a test report; the game runs on.
    void ForceCrash();

    // A level is a mission, named by its scene. Reported after a login only; these never throw.
    void ReportMissionBegin(const std::string& sceneName) const;
    void ReportMissionSuccess(const std::string& sceneName) const;
    void ReportMissionFail(const std::string& sceneName) const;

    bool EnableZRSDKLogin = false;
    bool ZRSDKInitSuccess = false;
    /// The SDK's last init failed, and no login has asked for it again since.
    bool ZRSDKInitFailed = false;
    bool NeedRetryLogin = false;
    bool LoginSuccssfully = true;
    /// These two are set for a login that the consent panel asked for.
    bool IsConfirmingLoginState = false;
    bool LoadMainInLoginSuccess = false;

    std::optional<std::string> CurAuthInfo;
    std::optional<std::string> CurVerifyInfo;
    /// Names the save folder.
    std::string UID{AnonymousUser};
    std::optional<platform_sdk::RoleInfo> ZRRoleInfo;

private:
    std::string m_ChannelID;
};

}  // namespace shell
