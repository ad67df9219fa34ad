#include "shell/sdk/platform_session.h"

#include <utility>

#include "platform_sdk/zrsdk.h"
#include "shell/flow/start_up.h"
#include "shell/sdk/faultine.h"
#include "shell/ui/panel_manager.h"

namespace shell {
namespace {

using platform_sdk::ZRSDK;

constexpr int ExitPanelLayer = 6;
// The tracking service asks for these; the game has neither.
constexpr int MissionTimes = 1;
constexpr int RolePower = 100;

}  // namespace

std::string PlatformSession::ChannelID() {
    if (m_ChannelID.empty()) {
        m_ChannelID = ZRSDK::Instance().GetChannelId().value_or("");
    }
    return m_ChannelID;
}

void PlatformSession::CallZRSDKLogin() {
    if (!EnableZRSDKLogin) {
        return;
    }
    NeedRetryLogin = !ZRSDKInitSuccess;
    if (ZRSDKInitSuccess) {
        ZRSDK::Instance().Login(nullptr);
    } else if (std::exchange(ZRSDKInitFailed, false)) {
        // Nothing else tries a failed init again, and the login would wait for it for ever.
        StartPlatformSdk();
    }
}

void PlatformSession::CallZRSDKLogout() {
    if (EnableZRSDKLogin) {
        ZRSDK::Instance().Logout(false);
        LoginSuccssfully = false;
    }
}

/// The account stays logged in behind the choice, which a close leaves for the next login to
/// settle, as it would after a logout.
void PlatformSession::CallZRSDKSwitchAccount() {
    if (EnableZRSDKLogin) {
        LoginSuccssfully = false;
        ZRSDK::Instance().OpenUserCenter();
    }
}

void PlatformSession::CallZRSDKDeleteAccount() {
    if (EnableZRSDKLogin) {
        ZRSDK::Instance().DeleteAccount();
    }
}

void PlatformSession::CallZRSDKExit() {
    if (EnableZRSDKLogin) {
        ZRSDK::Instance().Exit();
    }
}

void PlatformSession::ExitGame() {
    if (EnableZRSDKLogin) {
        CallZRSDKExit();
    } else {
        OpenExitConfirmation();
    }
}

void PlatformSession::OpenExitConfirmation() {
    PanelManager::Instance->LoadPanel("ExitConfirmPanel", ExitPanelLayer, nullptr, true);
}

void PlatformSession::ForceCrash() {
    if (EnableZRSDKLogin) {
        Faultine::SendScriptException(std::runtime_error("a test of the crash reporter"));
    }
}

void PlatformSession::ReportMissionBegin(const std::string& sceneName) const {
    if (ZRRoleInfo) {
        Guarded(nullptr, [&] {
            ZRSDK::Instance().TrackBeginMission(sceneName, sceneName, MissionTimes, RolePower);
        });
    }
}

void PlatformSession::ReportMissionSuccess(const std::string& sceneName) const {
    if (ZRRoleInfo) {
        Guarded(nullptr, [&] {
            ZRSDK::Instance().TrackMissionSuccess(sceneName, sceneName, MissionTimes, RolePower);
        });
    }
}

void PlatformSession::ReportMissionFail(const std::string& sceneName) const {
    if (ZRRoleInfo) {
        Guarded(nullptr, [&] {
            ZRSDK::Instance().TrackMissionFail(sceneName, sceneName, MissionTimes, RolePower);
        });
    }
}

}  // namespace shell
